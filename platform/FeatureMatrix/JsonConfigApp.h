// Device settings that are documents of the device's JSON interface.
#pragma once

#include <string>
#include <vector>

namespace FeatureMatrix {

/// How the device answered a document.
struct JsonStatus {
    int statusCode = 0;
    std::string statusString;
};

/// A point to measure the temperature at, as a click on the picture gives it: fractions of its width and height.
struct ManualClickThermometry {
    struct Point {
        float x = 0;
        float y = 0;
    };
    std::vector<Point> points;
};

namespace JsonConfigApp {

/// Sets a point rule of manual thermometry on the channel. On failure `error` holds the device's code, 3006 when the
/// channel has as many rules as it can measure, and so does the last error.
bool SetMaunalClickThermomtry(JsonStatus& status, const ManualClickThermometry& rule, unsigned int& error, int login,
                              int channel);

} // namespace JsonConfigApp
} // namespace FeatureMatrix
