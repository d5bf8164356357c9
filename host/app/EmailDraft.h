// This host knows no mail server: it keeps each e-mail as a draft that a mail program can open and send.
#pragma once

#include <QString>

#include <optional>

namespace ScreenModelKit {
struct EmailMessage;
}

namespace host {

/// Writes the draft into the data folder and returns its path; nothing when a file cannot be read or written.
std::optional<QString> saveEmailDraft(const ScreenModelKit::EmailMessage& message);

/// Removes what a draft's writing left behind when the program was killed in the middle of it.
void removeInterruptedDrafts();

} // namespace host
