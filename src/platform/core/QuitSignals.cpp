#include "platform/core/QuitSignals.h"

#include <csignal>

namespace Platform::QuitSignals {
namespace {

volatile std::sig_atomic_t raised = 0;

void OnSignal(int) { raised = 1; }

} // namespace

void Install()
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting on the terminal returns, so the quit is seen.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool Raised() { return raised != 0; }

} // namespace Platform::QuitSignals
