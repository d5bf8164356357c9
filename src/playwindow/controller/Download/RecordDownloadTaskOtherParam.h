// What a requester of record downloads over the device's HTTP interface may ask for besides the files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace OvixPlayWindow {

struct RecordDownloadTaskOtherParam {
    /// Nothing about such downloads goes to the download centre, and the periodic report stops for all.
    bool bNoDownloadCenter = false;
    uint16_t reserved = 0; // carried along, never read
    /// Checks every 500 ms instead of every 2000 ms when such a request starts the periodic report.
    uint16_t nFastCheck = 0;
    /// The body of the request to the device; sent when it is not empty.
    std::string strXmlBody;
    struct Item {
        int32_t values[4] = {};
    };
    /// Handed to the task unchanged.
    std::vector<Item> vecItems;
};

} // namespace OvixPlayWindow
