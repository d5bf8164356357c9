/*
 * Gives the view dialogs one shared rule for name input and one way to turn a name down.
 */
#include "ViewNameField.h"

#include <OvixGUIToolkit/widgets/RegExpValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>

#include <QLineEdit>

using namespace OvixGUIToolkit;

namespace WatchDeckPlugin {

void AdmitViewNames(QLineEdit& field)
{
    // setValidator() takes no ownership; the field is passed as parent to delete it.
    field.setValidator(new CRegExpValidator(CRegExpValidator::kNameLength, &field));
}

void RefuseViewName(QLineEdit& field, const QString& reason)
{
    field.setFocus();
    CToolTip::ShowText(field.mapToGlobal(QPoint()), reason, &field);
}

} // namespace WatchDeckPlugin
