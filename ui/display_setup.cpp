/*
 * Turns off Qt's shared-memory painting on X11 unless the environment already decides.
 */
#include "ui/display_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelmor::ui {

void setUpDisplayConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace zelmor::ui
