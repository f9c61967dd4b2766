// Font cache: face-name resolution through fontconfig, fallback faces and sharing of realized fonts.
//
// Face names of the handheld platform are mapped to installed families first, then handed to fontconfig:
//   Tahoma, MS Sans Serif, Segoe UI, Arial, Helvetica, Verdana, System, MS Shell Dlg  -> DejaVu Sans
//   Courier New, Courier, Lucida Console, Terminal, Fixedsys                          -> DejaVu Sans Mono
//   Times New Roman, Times, Georgia                                                    -> DejaVu Serif
// DejaVu Sans stands in for Tahoma: both are humanist sans faces drawn for screens, with a large x-height
// and open shapes that stay legible at 8-9 pt, it has a real bold, covers Latin, Greek and Cyrillic, and it
// is the one sans face every supported system installs (fonts-dejavu-core). When it is missing, fontconfig's
// best "sans-serif" is used. Characters a face lacks (CJK dates, for instance) come from the face
// fontconfig proposes for that character (WenQuanYi Micro Hei with fonts-wqy-microhei).
#include "gdi/FontCache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "base/Utf.h"

namespace plat::gdi {
namespace {

std::u16string lower(const std::u16string& s) {
    std::u16string r = s;
    for (char16_t& c : r)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return r;
}

const char* aliasFor(const std::u16string& face, BYTE pitchAndFamily) {
    static const std::pair<const char16_t*, const char*> table[] = {
        {u"tahoma", "DejaVu Sans"},           {u"ms sans serif", "DejaVu Sans"},
        {u"segoe ui", "DejaVu Sans"},         {u"arial", "DejaVu Sans"},
        {u"helvetica", "DejaVu Sans"},        {u"verdana", "DejaVu Sans"},
        {u"system", "DejaVu Sans"},           {u"ms shell dlg", "DejaVu Sans"},
        {u"ms shell dlg 2", "DejaVu Sans"},   {u"courier new", "DejaVu Sans Mono"},
        {u"courier", "DejaVu Sans Mono"},     {u"lucida console", "DejaVu Sans Mono"},
        {u"terminal", "DejaVu Sans Mono"},    {u"fixedsys", "DejaVu Sans Mono"},
        {u"times new roman", "DejaVu Serif"}, {u"times", "DejaVu Serif"},
        {u"georgia", "DejaVu Serif"},
    };
    std::u16string l = lower(face);
    for (const auto& [name, alias] : table)
        if (l == name) return alias;
    if (face.empty()) {
        switch (pitchAndFamily & 0xF0) {
        case FF_MODERN: return "DejaVu Sans Mono";
        case FF_ROMAN: return "DejaVu Serif";
        default: return (pitchAndFamily & 3) == FIXED_PITCH ? "DejaVu Sans Mono" : "DejaVu Sans";
        }
    }
    return nullptr;
}

const char* genericFor(const char* alias) {
    if (alias && std::strstr(alias, "Mono")) return "monospace";
    if (alias && std::strstr(alias, "Serif")) return "serif";
    return "sans-serif";
}

// Runs a fontconfig match; fills f and returns the matched family, or an empty string.
std::string match(FcPattern* pat, FontCache::FaceFile& f) {
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    std::string family;
    if (m) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(m, FC_INDEX, 0, &index);
            FcPatternGetInteger(m, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(m, FC_SLANT, 0, &slant);
            f.file = reinterpret_cast<const char*>(file);
            f.index = index;
            f.bold = weight >= FC_WEIGHT_DEMIBOLD;
            f.italic = slant != FC_SLANT_ROMAN;
            if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch) family = reinterpret_cast<const char*>(fam);
        }
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return family;
}

FcPattern* request(const char* family, bool bold, bool italic) {
    FcPattern* p = FcPatternCreate();
    if (family) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    return p;
}

}  // namespace

FontCache::FontCache() {
    if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
}

FontCache::~FontCache() {
    realized_.clear();
    faces_.clear();
    for (auto& [key, f] : opened_)
        if (f) FT_Done_Face(f);
    for (auto& [name, m] : files_)
        if (m.data) munmap(const_cast<FT_Byte*>(m.data), m.size);
    if (lib_) FT_Done_FreeType(lib_);
    if (fontconfigReady_) FcFini();
}

void FontCache::initFontconfig() {
    if (fontconfigReady_) return;
    FcInit();
    fontconfigReady_ = true;
}

FT_Face FontCache::opened(const std::string& file, int index) {
    auto [it, added] = opened_.try_emplace({file, index}, nullptr);
    if (!added) return it->second;
    auto [f, mapNow] = files_.try_emplace(file);
    MappedFile& m = f->second;
    if (mapNow) {
        int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) m = {static_cast<const FT_Byte*>(p), size_t(st.st_size)};
        }
        if (fd >= 0) close(fd);
    }
    if (m.data && FT_New_Memory_Face(lib_, m.data, FT_Long(m.size), index, &it->second) != 0) it->second = nullptr;
    return it->second;
}

bool FontCache::FontKey::operator<(const FontKey& o) const { return std::memcmp(this, &o, sizeof(FontKey)) < 0; }

FontCache::FontKey FontCache::keyOf(const LOGFONTW& lf, int dpiY) {
    static_assert(std::has_unique_object_representations_v<FontKey>, "keys are compared as bytes");
    FontKey k;
    std::memset(&k, 0, sizeof k);
    k.height = lf.lfHeight;
    k.width = lf.lfWidth;
    k.weight = lf.lfWeight;
    k.dpi = lf.lfHeight == 0 ? dpiY : 0;
    k.italic = lf.lfItalic;
    k.underline = lf.lfUnderline;
    k.strikeOut = lf.lfStrikeOut;
    k.pitchAndFamily = lf.lfPitchAndFamily;
    for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) {
        char16_t c = lf.lfFaceName[i];
        k.face[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    return k;
}

size_t FontCache::slotOf(const FontKey& k) {
    // The fields that tell fonts of one face apart, mixed so that neighbouring sizes and weights spread.
    uint32_t h = uint32_t(k.height) * 0x9E3779B1u ^ uint32_t(k.weight) * 0x85EBCA77u ^ uint32_t(k.width) * 0xC2B2AE3Du ^
                 uint32_t(k.italic | k.underline << 1 | k.strikeOut << 2) * 0x27D4EB2Fu ^ uint32_t(k.face[0]) * 0x165667B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h % kRecent;
}

RealizedFont* FontCache::realize(const FontKey& k, const LOGFONTW& lf, int dpiY) {
    auto& slot = realized_[k];
    if (!slot) slot = std::make_unique<RealizedFont>(*this, lf, dpiY);
    return slot.get();
}

RealizedFont* FontCache::forObject(FontObject* f, int dpiY) {
    if (f->realized) return f->realized;
    const FontKey k = keyOf(f->lf, dpiY);
    Recent& r = recent_[slotOf(k)];
    if (!r.font || std::memcmp(&r.key, &k, sizeof k) != 0) r = {k, realize(k, f->lf, dpiY)};
    f->realized = r.font;
    return r.font;
}

FontCache::FaceFile FontCache::resolve(const std::u16string& face, BYTE pitchAndFamily, bool bold, bool italic) {
    const char* alias = aliasFor(face, pitchAndFamily);
    std::string wanted = alias ? alias : plat::base::Utf8(face);
    auto key = std::make_tuple(wanted, bold, italic);
    auto it = resolved_.find(key);
    if (it != resolved_.end()) return it->second;
    initFontconfig();
    FaceFile f;
    std::string got = match(request(wanted.c_str(), bold, italic), f);
    // fontconfig always answers something; when it is not the family asked for, prefer the generic family
    // of the same kind so an unknown name still gets the house sans face.
    if (got != wanted) {
        FaceFile g;
        if (!match(request(genericFor(alias), bold, italic), g).empty()) f = g;
    }
    resolved_[key] = f;
    return f;
}

SizedFace* FontCache::face(const FaceFile& f, long em26, bool wantBold, bool wantItalic) {
    if (!lib_ || f.file.empty()) return nullptr;
    bool synthBold = wantBold && !f.bold, synthItalic = wantItalic && !f.italic;
    auto key = std::make_tuple(f.file, f.index * 4 + (synthBold ? 1 : 0) + (synthItalic ? 2 : 0), em26, wantBold,
                               wantItalic);
    auto& slot = faces_[key];
    if (!slot) {
        slot = std::make_unique<SizedFace>(opened(f.file, f.index), em26, synthBold, synthItalic);
    }
    return slot->ok() ? slot.get() : nullptr;
}

SizedFace* FontCache::fallback(char32_t cp, long em26, bool bold, bool italic) {
    // Faces already used as fallbacks are tried first; most scripts need one.
    for (const auto& [k, file] : fallbackFiles_) {
        if (std::get<1>(k) != bold || std::get<2>(k) != italic || file.file.empty()) continue;
        SizedFace* s = face(file, em26, bold, italic);
        if (s && s->glyphIndex(cp)) return s;
    }
    auto key = std::make_tuple(cp, bold, italic);
    auto it = fallbackFiles_.find(key);
    FaceFile f;
    if (it != fallbackFiles_.end()) {
        f = it->second;
    } else {
        initFontconfig();
        FcPattern* p = request("sans-serif", bold, italic);
        FcCharSet* cs = FcCharSetCreate();
        FcCharSetAddChar(cs, FcChar32(cp));
        FcPatternAddCharSet(p, FC_CHARSET, cs);
        FcCharSetDestroy(cs);
        match(p, f);
        fallbackFiles_[key] = f;
    }
    SizedFace* s = face(f, em26, bold, italic);
    return s && s->glyphIndex(cp) ? s : nullptr;
}

}  // namespace plat::gdi
