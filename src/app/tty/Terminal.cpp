#include "app/tty/Terminal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

#include <readline/history.h>
#include <readline/readline.h>

namespace Ossel::Tty {

namespace {
// Readline's callback interface has one handler for the process. It only
// queues the line: readline calls it with the terminal given back to cooked
// mode and the finished line still in its buffer, so a command that runs
// for a while there (a wait on the virtual clock) would see its keys echoed
// by the terminal and its own line drawn again under every printed line.
Terminal* g_Active = nullptr;
std::deque<std::string>* g_Lines = nullptr;
bool* g_InputEnded = nullptr;

void OnReadlineLine(char* line)
{
    if (line == nullptr) {
        if (g_InputEnded != nullptr) {
            *g_InputEnded = true;
        }
        return;
    }
    if (*line != '\0') {
        add_history(line);
    }
    if (g_Lines != nullptr) {
        g_Lines->emplace_back(line);
    }
    std::free(line);
}

void WriteAll(const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}
} // namespace

Terminal::Terminal(std::function<void(const std::string&)> onLine, std::function<void()> onEnd)
    : m_OnLine(std::move(onLine)), m_OnEnd(std::move(onEnd)), m_Interactive(::isatty(STDIN_FILENO) == 1)
{
    if (m_Interactive) {
        g_Active = this;
        g_Lines = &m_Lines;
        g_InputEnded = &m_InputEnded;
        // Readline must not take the terminal's signals: closing it is the
        // game's quit, handled by the front end.
        rl_catch_signals = 0;
        rl_catch_sigwinch = 1;
        rl_readline_name = "ossel";
        rl_callback_handler_install("> ", OnReadlineLine);
    }
}

Terminal::~Terminal() { StopInput(); }

void Terminal::StopInput()
{
    if (m_Interactive && g_Active == this) {
        rl_callback_handler_remove();
        // The empty prompt line gives way to what follows.
        WriteAll("\r\x1b[K");
        g_Active = nullptr;
        g_Lines = nullptr;
        g_InputEnded = nullptr;
    }
    m_Ended = true;
}

void Terminal::Print(const std::string& line) { Print(std::vector<std::string>{line}); }

void Terminal::Print(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += '\n';
    }
    if (!m_Interactive || g_Active != this) {
        WriteAll(out);
        return;
    }
    // The input line steps aside: cleared, the lines printed, then drawn again.
    char* saved = rl_copy_text(0, rl_end);
    const int point = rl_point;
    rl_save_prompt();
    rl_replace_line("", 0);
    rl_redisplay();
    WriteAll("\r\x1b[K" + out);
    rl_restore_prompt();
    rl_replace_line(saved, 0);
    rl_point = point;
    std::free(saved);
    rl_forced_update_display();
}

std::size_t Terminal::Columns() const
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    if (const char* columns = std::getenv("COLUMNS")) {
        const long value = std::strtol(columns, nullptr, 10);
        if (value > 0) {
            return static_cast<std::size_t>(value);
        }
    }
    return 80;
}

void Terminal::Poll(double seconds)
{
    if (m_Ended) {
        return;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int timeout = seconds <= 0.0 ? 0 : static_cast<int>(std::ceil(seconds * 1000.0));
    const int ready = ::poll(&input, 1, timeout);
    if (ready <= 0) {
        return;
    }
    if (m_Interactive) {
        if ((input.revents & (POLLHUP | POLLERR)) != 0 && (input.revents & POLLIN) == 0) {
            m_Ended = true;
            m_OnEnd();
            return;
        }
        rl_callback_read_char();
        DeliverLines();
        return;
    }
    ReadPiped();
}

void Terminal::DeliverLines()
{
    while (!m_Lines.empty() && !m_Ended) {
        const std::string line = std::move(m_Lines.front());
        m_Lines.pop_front();
        m_OnLine(line);
    }
    if (m_InputEnded && !m_Ended) {
        m_Ended = true;
        m_OnEnd();
    }
}

void Terminal::ReadPiped()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
        return;
    }
    if (n <= 0) {
        if (!m_Pending.empty()) {
            m_OnLine(std::exchange(m_Pending, {}));
        }
        m_Ended = true;
        m_OnEnd();
        return;
    }
    m_Pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t feed;
    while ((feed = m_Pending.find('\n')) != std::string::npos) {
        std::string line = m_Pending.substr(0, feed);
        m_Pending.erase(0, feed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        m_OnLine(line);
    }
}

} // namespace Ossel::Tty
