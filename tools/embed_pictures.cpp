// Decodes the program's PNG pictures once, when the program is built, and writes their pixels
// as a C++ source, so that the program draws its pictures at start-up without decoding any.
// Each picture is premultiplied ARGB32, the format a pixmap keeps on the screen.
// Usage: embed_pictures <output.cpp> <picture.png>...   (name@2x.png is name at scale 2)

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("usage: embed_pictures <output.cpp> <picture.png>...\n", stderr);
    return EXIT_FAILURE;
  }
  std::string arrays;
  std::string table;
  for (int i = 2; i < argc; ++i) {
    QImage image(QString::fromLocal8Bit(argv[i]), "png");
    if (image.isNull()) {
      std::fprintf(stderr, "embed_pictures: cannot read %s as PNG\n", argv[i]);
      return EXIT_FAILURE;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
    const bool sharp = name.endsWith("@2x");
    if (sharp) name.chop(3);
    const std::string array = "kPixels" + std::to_string(i - 2);
    arrays += "const std::uint32_t " + array + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        char pixel[32];
        std::snprintf(pixel, sizeof pixel, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", line[x]);
        arrays += pixel;
      }
    }
    arrays += "\n};\n\n";
    table += "    {\"" + name.toStdString() + "\", " + (sharp ? "2" : "1") + ", " +
             std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", " + array +
             "},\n";
  }
  std::ofstream out(argv[1]);
  out << "// Written by tools/embed_pictures.cpp when the program is built; not to be edited.\n"
         "#include \"ui/picture_pixels.h\"\n\n"
         "namespace mirvalen {\n\nnamespace {\n\n"
      << arrays << "const PicturePixels kPictures[] = {\n"
      << table
      << "};\n\n}  // namespace\n\n"
         "std::span<const PicturePixels> EmbeddedPictures() {\n  return kPictures;\n}\n\n"
         "}  // namespace mirvalen\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
