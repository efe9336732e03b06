#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mirvalen {

// One of the program's pictures as pixels ready to draw: premultiplied ARGB32, one 32-bit
// value a pixel, row after row. The build decodes resources/*.png into this table
// (tools/embed_pictures.cpp), so that start-up decodes no picture.
struct PicturePixels {
  std::string_view name;  // "banner", "arrow", "icon"
  int scale;              // 1, or 2 for the picture drawn for screens of two pixels a point
  int width;
  int height;
  const std::uint32_t* pixels;
};

std::span<const PicturePixels> EmbeddedPictures();

}  // namespace mirvalen
