// Writes a program's window icon as a .ico file at build time: 32 × 32 pixels
// in 16 colours, a framed square with one letter, in the program's own solid
// colours (the design of its Linux icon).
// Usage: make_window_icon LETTER BACKGROUND FRAME LETTERCOLOUR OUT.ico  (colours as RRGGBB)

#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

constexpr int kSize = 32;

// The 16 colours of the standard palette.
constexpr std::array<COLORREF, 16> kPalette{RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                                            RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                                            RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                                            RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

COLORREF ParseColour(const wchar_t* text) {
  const unsigned long value = std::wcstoul(text, nullptr, 16);
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::uint8_t NearestIndex(COLORREF colour) {
  std::uint8_t best = 0;
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const int r = GetRValue(colour) - GetRValue(kPalette[i]), g = GetGValue(colour) - GetGValue(kPalette[i]),
              b = GetBValue(colour) - GetBValue(kPalette[i]);
    const int distance = r * r + g * g + b * b;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) {
    std::fputs("usage: make_window_icon LETTER BACKGROUND FRAME LETTERCOLOUR OUT.ico\n", stderr);
    return 64;
  }
  // Draw in true colour, then take each pixel's nearest of the 16 colours.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kSize;
  info.bmiHeader.biHeight = -kSize;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bitmap);
  const RECT whole{0, 0, kSize, kSize}, inside{2, 2, kSize - 2, kSize - 2};
  HBRUSH frame = CreateSolidBrush(ParseColour(argv[3])), background = CreateSolidBrush(ParseColour(argv[2]));
  FillRect(dc, &whole, frame);
  FillRect(dc, &inside, background);
  HFONT font = CreateFontW(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ParseColour(argv[4]));
  RECT text = whole;
  DrawTextW(dc, argv[1], 1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  GdiFlush();

  const auto* pixels = static_cast<const std::uint32_t*>(bits);  // 0x00RRGGBB, top row first
  std::vector<std::uint8_t> image;
  // BITMAPINFOHEADER of the icon's image: twice the height (colour, then mask).
  Put(image, 40, 4);
  Put(image, kSize, 4);
  Put(image, kSize * 2, 4);
  Put(image, 1, 2);
  Put(image, 4, 2);
  Put(image, 0, 4);
  Put(image, kSize * kSize / 2 + kSize * kSize / 8, 4);
  Put(image, 0, 4);
  Put(image, 0, 4);
  Put(image, 16, 4);
  Put(image, 0, 4);
  for (const COLORREF colour : kPalette) {
    image.push_back(GetBValue(colour));
    image.push_back(GetGValue(colour));
    image.push_back(GetRValue(colour));
    image.push_back(0);
  }
  for (int row = kSize - 1; row >= 0; --row) {  // bottom row first
    for (int column = 0; column < kSize; column += 2) {
      const auto index = [&](int x) {
        const std::uint32_t p = pixels[row * kSize + x];
        return NearestIndex(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      };
      image.push_back(static_cast<std::uint8_t>(index(column) << 4 | index(column + 1)));
    }
  }
  image.insert(image.end(), kSize * kSize / 8, 0);  // the mask: every pixel opaque

  std::vector<std::uint8_t> file;
  Put(file, 0, 2);  // reserved
  Put(file, 1, 2);  // an icon
  Put(file, 1, 2);  // one image
  file.push_back(kSize);
  file.push_back(kSize);
  file.push_back(16);  // colours
  file.push_back(0);
  Put(file, 1, 2);  // planes
  Put(file, 4, 2);  // bits per pixel
  Put(file, static_cast<std::uint32_t>(image.size()), 4);
  Put(file, 6 + 16, 4);
  file.insert(file.end(), image.begin(), image.end());

  FILE* out = _wfopen(argv[5], L"wb");
  if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
    std::fputs("make_window_icon: cannot write the icon\n", stderr);
    return 1;
  }
  return 0;
}
