// The application icon: the images registered as icon 128 are the ones the picture code draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "res/AppIcon.h"
#include "res/AppIconImages.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "win/resources.h"
#include "win/winbase.h"
#include "win/winuser.h"

namespace {

std::vector<BYTE> Registered(LPCWSTR type, LPCWSTR name) {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    HRSRC r = FindResourceW(inst, name, type);
    if (!r) return {};
    const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(inst, r)));
    return std::vector<BYTE>(p, p + SizeofResource(inst, r));
}

uint64_t Fnv1a(const std::vector<BYTE>& bytes, uint64_t h) {
    for (BYTE b : bytes) h = (h ^ b) * 0x100000001B3ull;
    return h;
}

}  // namespace

TEST(AppIcon, RegisteredImagesAreTheDrawnOnesInGroupOrder) {
    plat::win::ClearResources();
    RegisterAppResources();
    std::vector<BYTE> group = Registered(RT_GROUP_ICON, MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_EQ(group.size(), 6u + 9 * 14);
    auto word = [&](size_t at) { return WORD(group[at] | group[at + 1] << 8); };
    size_t entry = 6;
    WORD image = 1;
    for (int size : kAppIconSizes)
        for (int depth : kAppIconDepths) {
            SCOPED_TRACE(testing::Message() << size << "x" << size << " " << depth << " bits");
            std::vector<BYTE> drawn = AppIconImage(size, depth);
            std::vector<BYTE> stored = Registered(RT_ICON, MAKEINTRESOURCE(image));
            EXPECT_EQ(stored, drawn);
            AppIconBytes built = AppIconImageBytes(size, depth);
            ASSERT_NE(built.data, nullptr);
            EXPECT_EQ(std::vector<BYTE>(built.data, built.data + built.size), drawn);
            // The group entry names this image with its size, depth and byte count.
            EXPECT_EQ(group[entry], size);
            EXPECT_EQ(group[entry + 1], size);
            EXPECT_EQ(group[entry + 2], depth == 4 ? 16 : 0);
            EXPECT_EQ(word(entry + 6), depth);
            DWORD bytes;
            std::memcpy(&bytes, &group[entry + 8], 4);
            EXPECT_EQ(bytes, drawn.size());
            EXPECT_EQ(word(entry + 12), image);
            entry += 14;
            ++image;
        }
    plat::win::ClearResources();
}

TEST(AppIcon, PicturesKeepTheirPixels) {
    // One fingerprint over the nine images as the picture code drew them when they moved to build
    // time; any change to a pixel, a palette entry or the mask changes it.
    uint64_t h = 0xCBF29CE484222325ull;
    for (int size : kAppIconSizes)
        for (int depth : kAppIconDepths) h = Fnv1a(AppIconImage(size, depth), h);
    EXPECT_EQ(h, 0x3F2FB2E084D603A8ull);
}

TEST(AppIcon, OtherSizesAndDepthsHaveNoImage) {
    const int missing[][2] = {{24, 8}, {48, 32}, {16, 1}, {0, 0}};
    for (const auto& m : missing) {
        AppIconBytes b = AppIconImageBytes(m[0], m[1]);
        EXPECT_EQ(b.data, nullptr) << m[0] << " " << m[1];
        EXPECT_EQ(b.size, 0u);
    }
}
