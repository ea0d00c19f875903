// A print module of another version than the program's: the program must
// refuse it without calling its print entry.
#include "ui/print_module.h"

extern "C" Q_DECL_EXPORT int zelmor_print_version() {
    return zelmor::ui::kPrintModuleVersion + 1;
}

extern "C" Q_DECL_EXPORT void zelmor_print(const zelmor::ui::PrintRequest&, zelmor::ui::PrintOutcome& outcome) {
    outcome.kind = zelmor::ui::PrintOutcome::Kind::Sent;
}
