#pragma once

// Terminal: the terminal the text front end plays in. Lines go out as plain
// appended lines, never as a redraw, so a screen reader reads each new line
// once; while the player is typing, the input line is put aside for the
// printed lines and given back after them (GNU readline keeps the line
// editing, history and the terminal's own key conventions). Without a
// terminal on standard input (a pipe, a file) lines are read as they come,
// with no prompt and no echo.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ossel::Tty {

class Terminal {
public:
    // `onLine` gets each finished input line; `onEnd` the end of the input.
    Terminal(std::function<void(const std::string&)> onLine, std::function<void()> onEnd);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Appends lines of output.
    void Print(const std::string& line);
    void Print(const std::vector<std::string>& lines);
    // Columns of the terminal (80 when it does not say).
    std::size_t Columns() const;
    // Waits up to `seconds` for input and reads what arrived (calling
    // onLine for each whole line); returns at once when input is waiting.
    void Poll(double seconds);
    // Input is over (the game is closing): the input line goes, and the
    // last lines are printed without a prompt after them.
    void StopInput();
    // Whether standard input is a terminal.
    bool Interactive() const { return m_Interactive; }

private:
    void ReadPiped();
    // Hands the lines readline finished to onLine, outside its callback.
    void DeliverLines();

    std::function<void(const std::string&)> m_OnLine;
    std::function<void()> m_OnEnd;
    bool m_Interactive = false;
    bool m_Ended = false;
    std::string m_Pending;
    std::deque<std::string> m_Lines;
    bool m_InputEnded = false;
};

} // namespace Ossel::Tty
