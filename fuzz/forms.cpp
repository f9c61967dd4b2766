// Fuzz target: the form file and values file readers with any bytes: the form text, a 0 byte, then
// the values text.
// Checks: a failure is one line naming the file; a form read gives rows within the limits, groups
// under earlier captions and keys that find their rows; the values written for it read back into the
// same values; a values text either fits (and what it gives is written back the same) or changes
// nothing.
#include <string>

#include "forms/FormDesc.h"
#include "forms/FormValues.h"
#include "forms/JsonFile.h"
#include "fuzz/FuzzInput.h"
#include "items/ListItem.h"

namespace {

bool OneLine(const std::string& error, const std::string& name)
{
    return error.rfind(name + ":", 0) == 0 && error.find('\n') == std::string::npos;
}

// Reads text as a values file into *desc; true when it fitted.
bool ApplyValues(const std::string& text, CFormDesc* desc)
{
    nlohmann::json doc;
    std::string error;
    if (!CJsonFile::Parse(text, "v.json", &doc, &error)) {
        FUZZ_CHECK(OneLine(error, "v.json"));
        return false;
    }
    if (!CFormValues::Apply(doc, "v.json", desc, &error)) {
        FUZZ_CHECK(OneLine(error, "v.json"));
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t split = all.find('\0');
    const std::string formText = all.substr(0, split);
    const std::string valuesText = split == std::string::npos ? std::string() : all.substr(split + 1);

    CFormDesc desc;
    std::string error;
    if (!desc.Parse(formText, "f.json", &error)) {
        FUZZ_CHECK(OneLine(error, "f.json"));
        FUZZ_CHECK(desc.m_rows.empty());
        return 0;
    }
    FUZZ_CHECK(desc.m_rows.size() <= CFormDesc::kMaxRows);
    for (size_t i = 0; i < desc.m_rows.size(); ++i) {
        const CFormDesc::CRow& row = desc.m_rows[i];
        if (row.nParent != -1) {
            FUZZ_CHECK(row.nParent < (int)i);
            FUZZ_CHECK(desc.m_rows[(size_t)row.nParent].nKind == CFormDesc::KIND_CAPTION);
            FUZZ_CHECK(row.nKind != CFormDesc::KIND_CAPTION);
        }
        if (row.nKind != CFormDesc::KIND_CAPTION)
            FUZZ_CHECK(desc.FindKey(row.strKey) == (int)i);
        if (row.nKind == CFormDesc::KIND_CHOICE)
            FUZZ_CHECK(row.nSel >= -1 && row.nSel < (int)row.options.size());
        FUZZ_CHECK(!(row.nFlags & ITEMF_REQUIRED) || !row.strLabel.empty());
    }

    // What is written reads back as the same values.
    const std::string written = CFormValues::Format(desc);
    CFormDesc again;
    FUZZ_CHECK(again.Parse(formText, "f.json", &error));
    FUZZ_CHECK(ApplyValues(written, &again));
    FUZZ_CHECK(CFormValues::Format(again) == written);

    // Any values text fits wholly or changes nothing.
    if (ApplyValues(valuesText, &again)) {
        const std::string taken = CFormValues::Format(again);
        CFormDesc third;
        FUZZ_CHECK(third.Parse(formText, "f.json", &error));
        FUZZ_CHECK(ApplyValues(taken, &third));
        FUZZ_CHECK(CFormValues::Format(third) == taken);
    } else {
        FUZZ_CHECK(CFormValues::Format(again) == written);
    }
    return 0;
}
