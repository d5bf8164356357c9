// A view's record on its way to and from the store, and the windows that it describes.
#pragma once

#include <JSONStruct/Views/ViewMessages.h>
#include <ovixzentor/ViewStruct.h>

namespace WatchDeckPlugin {

constexpr int kMaxViewWindows = 64;

bool hasValidGridCount(const ovixzentor::CustomSplitStruct& split);

std::size_t windowCount(const ovixzentor::ViewStruct& view);

// One entry for each window, however long the view's own list is.
std::vector<std::string> windowCameras(const ovixzentor::ViewStruct& view);

// The name, the layout and every camera position: what each write carries.
protocol::ViewParam toStoreRequest(const ovixzentor::ViewStruct& view);
void putSplit(protocol::ViewParam& request, const ovixzentor::CustomSplitStruct& split);

ovixzentor::ViewStruct fromStore(const protocol::ViewResoponse& stored, ovixzentor::ViewKind kind);

} // namespace WatchDeckPlugin
