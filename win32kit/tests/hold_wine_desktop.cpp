// Keeps Wine's desktop up for a whole test run. Wine ends its desktop process
// a while after the last program that used it has ended, and the next window
// test starts it again as its own child, which keeps that test's output open
// until the desktop ends: ctest would wait out those seconds after every window
// test. Started before the tests (and ended with the Wine server after them),
// this program uses the desktop the whole time and shows nothing.

#include <windows.h>

int wmain() {
  GetDesktopWindow();
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  DestroyWindow(window);
  return 0;
}
