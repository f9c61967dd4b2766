// Fuzz target: key sequences through the keypad's calculator, in every mode, from any start value.
// Input: a mode byte, 8 bytes of the caller's value (any bit pattern), then one key per byte.
// Checks after every key: the display shows "ERROR" exactly in the error state and otherwise the
// number text of the value register in the keypad's mode; the decimal weight stays within [0, 1]
// during fraction entry.
#include <memory>

#include "format/NumberText.h"
#include "fuzz/FuzzInput.h"
#include "host/HeadlessDevice.h"
#include "numpad/DisplayKey.h"
#include "numpad/NumPadDlg.h"

using qvfuzz::FuzzInput;

namespace {

plat::host::HeadlessDevice* g_device = nullptr;

void PressKey(CNumPadDlg& dlg, uint8_t key) {
    switch (key % 17) {
    case 10: dlg.OnDecimalPoint(); break;
    case 11: dlg.OnEquals(); break;
    case 12: dlg.OnOperator(NUMPAD_OP_ADD + key / 17 % 4); break;
    case 13: dlg.OnNegate(); break;
    case 14: dlg.OnClear(); break;
    case 15: dlg.OnClearAll(); break;
    case 16: dlg.RefreshDisplay(); break;
    default: dlg.OnDigit(key % 17); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvfuzz::SelectFuzzLocale();
    g_device = new plat::host::HeadlessDevice();  // lives for the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int mode = in.Take<uint8_t>() % 3;
    CNumPadDlg dlg(mode);
    dlg.m_dValue = in.Take<double>();
    dlg.RefreshDisplay();
    while (in.Remaining() > 0) {
        PressKey(dlg, in.Take<uint8_t>());
        WCHAR expected[66] = {};
        if (dlg.m_bError) {
            FUZZ_CHECK(dlg.m_pDisplayKey->m_strText == u"ERROR");
        } else {
            NumberText(dlg.m_dValue, expected, 64, mode);
            FUZZ_CHECK(dlg.m_pDisplayKey->m_strText == expected);
        }
        if (dlg.m_bDecimalEntry && !dlg.m_bNewEntry)
            FUZZ_CHECK(dlg.m_dDecimalWeight >= 0.0 && dlg.m_dDecimalWeight <= 1.0);
    }
    g_device->Pump();
    return 0;
}
