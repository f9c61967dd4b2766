// Build step: draws every image of the application icon with AppIconImage and writes them as a C++
// source of byte arrays with AppIconImageBytes (res/AppIconImages.h). Usage: MakeAppIconImages OUT.cpp
#include <cstdio>
#include <string>
#include <vector>

#include "res/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    std::string text =
        "// Generated at build time by res/tools/MakeAppIconImages.cpp from res/AppIcon.cpp; do not edit.\n"
        "#include \"res/AppIconImages.h\"\n\nnamespace {\n";
    std::string lookup = "AppIconBytes AppIconImageBytes(int size, int bitCount) {\n";
    char line[160];
    for (int size : kAppIconSizes)
        for (int depth : kAppIconDepths) {
            std::vector<BYTE> image = AppIconImage(size, depth);
            std::snprintf(line, sizeof line, "const BYTE kImage%dx%d[%zu] = {", size, depth, image.size());
            text += line;
            for (size_t i = 0; i < image.size(); ++i) {
                std::snprintf(line, sizeof line, "%s%u,", i % 24 ? "" : "\n   ", unsigned(image[i]));
                text += line;
            }
            text += "\n};\n";
            std::snprintf(line, sizeof line,
                          "    if (size == %d && bitCount == %d) return {kImage%dx%d, sizeof kImage%dx%d};\n", size,
                          depth, size, depth, size, depth);
            lookup += line;
        }
    text += "\n}  // namespace\n\n" + lookup + "    return {nullptr, 0};\n}\n";
    // Written beside the target and renamed, so an interrupted build leaves no half file behind.
    std::string tmp = std::string(argv[1]) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0 ||
        std::rename(tmp.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
