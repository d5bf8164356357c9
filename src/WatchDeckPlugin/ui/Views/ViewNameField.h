// What the name fields of the view dialogs have in common.
#pragma once

class QLineEdit;
class QString;

namespace WatchDeckPlugin {

void AdmitViewNames(QLineEdit& field);

/// Gives the field the focus and says next to it why its text will not do.
void RefuseViewName(QLineEdit& field, const QString& reason);

} // namespace WatchDeckPlugin
