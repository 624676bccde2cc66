// spinyard_icons FOLDER APP_ID: writes the desktop's icon files (IconSet) at build time.
#include <cstdio>
#include <string>

#include "IconSet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: spinyard_icons FOLDER APP_ID\n");
        return 2;
    }
    std::string error;
    if (!app::IconSet::write(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "spinyard_icons: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
