// Writes the desktop icon in the standard sizes of the freedesktop icon theme:
// make_icons OUTDIR writes OUTDIR/<n>x<n>/apps/closecall.png for every size the install puts in
// share/icons/hicolor. Run by the build; exits 1 when a file cannot be written.

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/app_icon.h"
#include "platform/sdl/png_image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string file = (dir / "closecall.png").string();
        if (ec || !cc::writePng(file, size, size, cc::paintAppIcon(size))) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
