// Stores the text in which the toolbar describes its resident division buttons.
#pragma once

#include <string>

/// False, with `status` untouched, when none is stored.
bool QuerySplitBtnStatus(std::string& status);

/// On failure the text stored before stays.
bool SaveSplitBtnStatus(const std::string& status);
