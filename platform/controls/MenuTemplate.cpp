// Menu templates: builds a menu from the standard binary menu-template layout of a resource.
#include "controls/MenuTemplate.h"

#include <cstring>
#include <string>

#include "controls/Menu.h"

namespace plat::controls {
namespace {

// Reads a binary template front to back, checking each read against the size, and builds the menu
// tree on the way. ParseMenuTemplate checks the header, creates the root and starts ReadLevel,
// which calls itself for each popup. A failure at any level travels up as false, and the root is
// then destroyed together with the submenus attached so far. The depth limit bounds that
// recursion.
constexpr int kMaxDepth = 16;

class TemplateReader {
public:
    TemplateReader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}

    bool Word(WORD* out) {
        // m_pos never passes m_size, so the difference cannot wrap around; the same holds in Skip.
        if (m_size - m_pos < 2 || m_pos > m_size) return false;
        // Copied as bytes because the header's offset may leave the items at an odd address.
        std::memcpy(out, m_data + m_pos, 2);
        m_pos += 2;
        return true;
    }
    bool Text(std::u16string* out) {
        out->clear();
        for (;;) {
            WORD ch;
            if (!Word(&ch)) return false;
            if (ch == 0) return true;
            out->push_back((char16_t)ch);
        }
    }
    bool Skip(size_t bytes) {
        if (bytes > m_size - m_pos) return false;
        m_pos += bytes;
        return true;
    }

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Reads the items of one level into `menu` until the item flagged MF_END.
bool ReadLevel(TemplateReader& in, Menu* menu, int depth) {
    // The root is depth 0, so 17 levels are accepted and the next one fails the template.
    if (depth > kMaxDepth) return false;
    for (;;) {
        WORD option = 0, id = 0;
        if (!in.Word(&option)) return false;
        bool popup = (option & MF_POPUP) != 0;
        if (!popup && !in.Word(&id)) return false;
        MenuEntry e;
        if (!in.Text(&e.text)) return false;
        e.state = option & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        e.type = (option & (MF_MENUBARBREAK | MF_MENUBREAK)) | MFT_STRING;
        if (popup) {
            HMENU sub = Menu::Create(true);
            e.subMenu = sub;
            e.id = 0;
            // Attach before reading so that a failure below frees the submenu with the root.
            menu->Entries().push_back(e);
            if (!ReadLevel(in, Menu::FromHandle(sub), depth + 1)) return false;
        } else {
            e.id = id;
            if ((option & MF_SEPARATOR) || (id == 0 && e.text.empty())) {
                e.type = MFT_SEPARATOR;
                e.text.clear();
            }
            menu->Entries().push_back(std::move(e));
        }
        // For a popup this is tested after its own items were read, so its MF_END closes the level
        // it stands in, not its submenu.
        if (option & MF_END) return true;
    }
}

}  // namespace

HMENU ParseMenuTemplate(const void* data, size_t size) {
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    TemplateReader in(static_cast<const unsigned char*>(data), size);
    WORD version = 0, offset = 0;
    if (!in.Word(&version) || !in.Word(&offset) || version != 0 || !in.Skip(offset)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HMENU root = Menu::Create(false);
    if (!ReadLevel(in, Menu::FromHandle(root), 0)) {
        Menu::Destroy(root);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return root;
}

}  // namespace plat::controls
