// FontCache: FreeType and fontconfig — face-name resolution, fallback faces and realized-font sharing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "gdi/GdiObjects.h"
#include "gdi/RealizedFont.h"
#include "gdi/SizedFace.h"

namespace plat::gdi {

class FontCache {
public:
    FontCache();
    ~FontCache();

    // The realized font of a font object (realized once, shared by every equal LOGFONTW).
    RealizedFont* forObject(FontObject* f, int dpiY);

    // A face file chosen for a LOGFONTW face name, weight and slant.
    struct FaceFile {
        std::string file;
        int index = 0;
        bool bold = false;    // the file's own weight is bold
        bool italic = false;  // the file's own slant is italic or oblique
    };
    FaceFile resolve(const std::u16string& face, BYTE pitchAndFamily, bool bold, bool italic);
    // A face that has cp, for a character the primary face lacks; null when none is installed.
    SizedFace* fallback(char32_t cp, long em26, bool bold, bool italic);
    SizedFace* face(const FaceFile& f, long em26, bool wantBold, bool wantItalic);

private:
    // What makes two font objects share a realized font: the fields of the LOGFONTW that realization
    // reads, the resolution where the height is the default, and the face name in lower case. Compared
    // as bytes (built zero-filled).
    struct FontKey {
        LONG height, width, weight, dpi;
        BYTE italic, underline, strikeOut, pitchAndFamily;
        char16_t face[LF_FACESIZE];
        bool operator<(const FontKey& o) const;
    };
    static FontKey keyOf(const LOGFONTW& lf, int dpiY);
    // The slot of a key in recent_.
    static size_t slotOf(const FontKey& k);
    // The realized font of a key, from the map (realized there the first time).
    RealizedFont* realize(const FontKey& k, const LOGFONTW& lf, int dpiY);

    // Keys seen lately and their realized fonts, in front of the map: font objects made and deleted on
    // every paint (realized ones live as long as the cache, so the pointers stay valid).
    struct Recent {
        FontKey key;
        RealizedFont* font = nullptr;
    };
    static constexpr size_t kRecent = 16;
    Recent recent_[kRecent] = {};

    // fontconfig reads its configuration the first time a face is looked up, not before.
    void initFontconfig();
    // A font file mapped once, and each of its faces opened once for all their sizes (null when the file
    // cannot be read or is no font).
    struct MappedFile {
        const FT_Byte* data = nullptr;
        size_t size = 0;
    };
    FT_Face opened(const std::string& file, int index);

    FT_Library lib_ = nullptr;
    bool fontconfigReady_ = false;
    std::map<FontKey, std::unique_ptr<RealizedFont>> realized_;
    std::map<std::tuple<std::string, int, long, bool, bool>, std::unique_ptr<SizedFace>> faces_;
    std::map<std::string, MappedFile> files_;
    std::map<std::pair<std::string, int>, FT_Face> opened_;
    // By the family asked of fontconfig: face names with one alias share one lookup.
    std::map<std::tuple<std::string, bool, bool>, FaceFile> resolved_;
    std::map<std::tuple<char32_t, bool, bool>, FaceFile> fallbackFiles_;
};

}  // namespace plat::gdi
