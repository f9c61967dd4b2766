// Window system state, handle lookup, window lifetime locks, tree links and small text helpers.
#include <algorithm>
#include <cstring>

#include "win/WinState.h"
#include "win/layout.h"

namespace plat::win {

WinState* g_state = nullptr;

WinState& MakeState() {
    static WinState state;
    g_state = &state;
    return state;
}

uint64_t g_layoutGeneration = 1;

void TreeChanged() { ++g_layoutGeneration; }

// A window counts as its own descendant; a null w gives false.
bool IsDescendant(const Window* ancestor, const Window* w) {
    for (; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

Window* TopLevelOf(Window* w) {
    while (w && w->parent && w->parent != S().desktop) w = w->parent;
    return w;
}

bool ReallyVisible(const Window* w) {
    for (; w && w != S().desktop; w = w->parent)
        if (!w->visibleFlag() || w->dead) return false;
    // The walk must end at the desktop; a chain that runs out at null belongs to a detached
    // window, which is not visible.
    return w != nullptr;
}

void UnlinkFromParent(Window* w) {
    if (!w->parent) return;
    auto& c = w->parent->children;
    c.erase(std::remove(c.begin(), c.end(), w), c.end());
    w->parent = nullptr;
    TreeChanged();
}

void LinkToParent(Window* w, Window* parent, bool front) {
    w->parent = parent;
    if (front) {
        parent->children.push_back(w);
        BringToFrontOfGroup(w);
    } else {
        parent->children.push_back(w);
    }
    TreeChanged();
}

// Takes w out, then puts it at index 0 if it is topmost, else right behind the leading topmost
// windows. With children [T, A, B] and only T topmost, raising B gives [T, B, A].
void BringToFrontOfGroup(Window* w) {
    auto& c = w->parent->children;
    c.erase(std::remove(c.begin(), c.end(), w), c.end());
    size_t pos = 0;
    if (!(w->exStyle & WS_EX_TOPMOST))
        while (pos < c.size() && (c[pos]->exStyle & WS_EX_TOPMOST)) ++pos;
    c.insert(c.begin() + static_cast<long>(pos), w);
    // Windows owned by w stay in front of it.
    if (w->parent == S().desktop) {
        // Collected first because each recursive call reorders the list being walked.
        std::vector<Window*> owned;
        for (Window* s : c)
            if (s->owner == w && s != w) owned.push_back(s);
        for (Window* o : owned) BringToFrontOfGroup(o);
    }
    TreeChanged();
}

std::u16string ToU16(LPCWSTR s) {
    // A resource id is a small integer in a pointer and must not be read as text.
    if (!s || IS_INTRESOURCE(s)) return {};
    return std::u16string(s);
}

int CopyText(const std::u16string& src, LPWSTR dst, int cch) {
    if (!dst || cch <= 0) return 0;
    // cch includes the terminator: "hello" with cch 4 copies three characters and returns 3.
    int n = std::min<int>(static_cast<int>(src.size()), cch - 1);
    if (n > 0) std::memcpy(dst, src.data(), static_cast<size_t>(n) * sizeof(WCHAR));
    dst[n] = 0;
    return n;
}

}  // namespace plat::win
