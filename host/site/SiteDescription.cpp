/*
 * Builds the description of the built-in site from the lists of the devices library. The groups
 * and their cameras come first; speaker devices, audio inputs and analysis tasks then find their
 * group by name and are moved into it. An entry whose group is not among them is dropped.
 */
#include "SiteDescription.h"

#include <devices/AudioInputs.h>
#include <devices/DemonstrationSite.h>

#include <algorithm>

namespace host {

SiteDescription demonstrationSite()
{
    constexpr size_t kFirstStartCount = 4;

    SiteDescription site;
    for (devices::DemonstrationGroup& group : devices::demonstrationSite()) {
        // The first camera of each of the first four groups is chosen, or fewer if there are fewer
        // groups. A group must have a camera to be asked for its front one.
        if (site.firstStart.size() < kFirstStartCount)
            site.firstStart.push_back({group.name, group.cameras.front().name});
        // Empties the group's name and cameras, so the entry for firstStart must be made before.
        site.groups.push_back({std::move(group.name), std::move(group.cameras)});
    }
    // The iterator it returns stays valid because no group is added after this point.
    const auto groupNamed = [&site](const std::string& name) {
        return std::find_if(site.groups.begin(), site.groups.end(),
                            [&name](const GroupDescription& g) { return g.name == name; });
    };
    for (devices::DemonstrationSpeakerDevice& device : devices::demonstrationSpeakers()) {
        if (const auto group = groupNamed(device.group); group != site.groups.end())
            group->speakerDevices.push_back({std::move(device.name), std::move(device.speakers)});
    }
    for (devices::DemonstrationAudioInput& input : devices::demonstrationAudioInputs()) {
        if (const auto group = groupNamed(input.group); group != site.groups.end())
            group->audioInputs.push_back(std::move(input.channel));
    }
    for (devices::DemonstrationAnalysisTask& task : devices::demonstrationAnalysisTasks()) {
        if (const auto group = groupNamed(task.group); group != site.groups.end())
            group->analysisTasks.push_back({std::move(task.name), std::move(task.camera)});
    }
    site.accessDevices = devices::demonstrationAccessDevices();
    return site;
}

} // namespace host
