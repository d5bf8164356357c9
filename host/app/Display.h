// Makes sure that there is an X11 display before Qt starts, which would abort without one.
#pragma once

#include <memory>

struct xcb_connection_t;

namespace host {

class CDisplay {
public:
    /// Throws std::runtime_error when there is none. A platform such as "offscreen" in QT_QPA_PLATFORM needs none.
    CDisplay();

private:
    // Kept open, because a server may reset, and refuse Qt meanwhile, when its last client leaves.
    std::shared_ptr<xcb_connection_t> m_connection;
};

} // namespace host
