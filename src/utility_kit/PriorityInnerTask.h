// A submitted job on its way to its worker, with the priority it was submitted at.
#pragma once

#include "InnerTask.h"

#include <memory>

namespace utility_kit {

enum class TaskPriority { Normal = 0, High = 1 };

struct CPriorityInnerTask {
    std::unique_ptr<CInnerTask> job;
    TaskPriority priority = TaskPriority::Normal;
};

} // namespace utility_kit
