// The notifier helper reads the schedule file from private storage: any
// content must decode or fail without crashing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/notify/NotificationSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto schedule = Platform::DecodeSchedule(text);
    if (schedule) {
        static_cast<void>(Platform::EncodeSchedule(schedule.value()));
    }
    return 0;
}
