#pragma once

#include "platform/processstarter.h"

#include <optional>
#include <vector>

// Records every start instead of starting anything; can be told to fail the next start.
class RecordingProcessStarter final : public ProcessStarter {
public:
    StartResult start(const StartRequest& request) override {
        starts.push_back(request);
        return std::exchange(nextResult, StartResult{});
    }

    std::vector<StartRequest> starts;
    StartResult nextResult;
};
