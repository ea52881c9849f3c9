#include "story/graph/StoryGraphDot.h"

#include <map>
#include <set>
#include <sstream>

namespace Larkspur::Graph {

namespace {

// A DOT string literal. Backslashes are doubled so that no author's text turns into a
// label escape; `lines` are joined by DOT's centred line break.
std::string Quoted(const std::vector<std::string>& lines)
{
    // The separator is written outside the escaping loop, so it stays a line break in the label,
    // while a backslash followed by n in an author's text is doubled and shows as typed.
    std::string out = "\"";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) {
            out += "\\n";
        }
        for (const char ch : lines[i]) {
            if (ch == '"' || ch == '\\') {
                out.push_back('\\');
            }
            // A raw line break in the text becomes a space, so line breaks in a label come just
            // from the separator.
            out.push_back(ch == '\n' || ch == '\r' ? ' ' : ch);
        }
    }
    return out + "\"";
}

std::string Quoted(const std::string& text) { return Quoted(std::vector<std::string>{text}); }

std::string Joined(const std::vector<std::string>& ids)
{
    std::string out;
    for (const std::string& id : ids) {
        out += (out.empty() ? "" : ", ") + id;
    }
    return out;
}

void WriteChapter(std::ostringstream& out, const ChapterNode& chapter, const char* indent)
{
    std::vector<std::string> label{"#" + chapter.Id};
    std::string style = "rounded,filled";
    // Later steps may replace the fill: a cutscene's blue beats a picture's green, an ending's
    // gold beats both, and the grey of an unreachable chapter beats them all. The red outline of
    // an error is a separate value and stays visible on each of them.
    std::string fill = "#ffffff";
    std::string colour = "#404040";
    std::string extra;
    if (chapter.Missing) {
        label.push_back("missing");
        fill = "#ffb3b3";
        colour = "#c00000";
        extra = ", shape=octagon";
    } else {
        if (!chapter.Opening.empty()) {
            label.push_back(chapter.Opening);
        }
        if (chapter.Ending) {
            label.push_back("ending " + *chapter.Ending);
            fill = "#ffe08a";
            extra += ", peripheries=2";
        }
        if (!chapter.Pictures.empty()) {
            label.push_back((chapter.Pictures.size() == 1 ? "picture " : "pictures ") + Joined(chapter.Pictures));
            if (!chapter.Ending) {
                fill = "#d9f2d9";
            }
        }
        if (!chapter.Cutscenes.empty()) {
            label.push_back("cutscene " + Joined(chapter.Cutscenes));
            if (!chapter.Ending) {
                fill = "#d9e6ff";
            }
        }
        if (!chapter.Error.empty()) {
            label.push_back("does not play");
            colour = "#c00000";
            extra += ", penwidth=2, tooltip=" + Quoted(chapter.Error);
        }
        if (chapter.Truncated) {
            label.push_back("more\u2026");
        }
        if (!chapter.Reachable) {
            style += ",dashed";
            fill = "#e6e6e6";
            extra += ", fontcolor=\"#707070\"";
        }
    }
    out << indent << Quoted(chapter.Id) << " [label=" << Quoted(label) << ", style=\"" << style << "\", fillcolor=\""
        << fill << "\", color=\"" << colour << "\"" << extra << "];\n";
}

std::string WayAttributes(const Way& way, bool toMissing)
{
    std::string attributes;
    switch (way.Kind) {
    case WayKind::Link:
        attributes = "style=dashed, color=\"#606060\"";
        break;
    case WayKind::Branch:
        attributes = "color=\"#1f5fbf\", fontcolor=\"#1f5fbf\"";
        break;
    case WayKind::Default:
        attributes = "style=dotted, color=\"#606060\", fontcolor=\"#606060\"";
        break;
    case WayKind::FlagCheck:
        // A check with one outcome for both values is a plain jump.
        attributes = way.Label.empty() ? "color=\"#606060\"" : "color=\"#a0522d\", fontcolor=\"#a0522d\"";
        break;
    case WayKind::IntimacyCheck:
        attributes = "color=\"#8a2be2\", fontcolor=\"#8a2be2\"";
        break;
    }
    // Replaces the kind's colours instead of adding to them; a default or link to a missing
    // chapter is dashed, and the label is added afterwards either way.
    if (toMissing) {
        attributes = way.Kind == WayKind::Default || way.Kind == WayKind::Link ? "style=dashed, color=\"#c00000\""
                                                                               : "color=\"#c00000\"";
    }
    if (!way.Label.empty()) {
        attributes += ", label=" + Quoted(way.Label);
    }
    return attributes;
}

} // namespace

std::string ToDot(const StoryGraph& graph)
{
    std::ostringstream out;
    out << "digraph story {\n"
           "  rankdir=TB; nodesep=0.45; ranksep=0.45;\n"
           "  node [shape=box, fontname=\"Helvetica\", fontsize=10, margin=\"0.2,0.05\"];\n"
           "  edge [fontname=\"Helvetica\", fontsize=9, arrowsize=0.7];\n";
    // Files in the order their first chapter comes; missing targets outside every file.
    std::vector<std::string> files;
    // A map iterates in name order, so files keeps the order of first appearance. The pointers
    // refer into graph.Chapters, which does not change during the call.
    std::map<std::string, std::vector<const ChapterNode*>> byFile;
    std::set<std::string> missing;
    for (const ChapterNode& chapter : graph.Chapters) {
        if (chapter.Missing) {
            missing.insert(chapter.Id);
            continue;
        }
        auto& members = byFile[chapter.File];
        // An empty list means this file has just been seen for the first time.
        if (members.empty()) {
            files.push_back(chapter.File);
        }
        members.push_back(&chapter);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Graphviz draws a frame only around subgraphs whose name starts with cluster; the number
        // keeps the names distinct whatever the files are called.
        out << "  subgraph " << Quoted("cluster_" + std::to_string(i)) << " {\n"
            << "    label=" << Quoted(files[i]) << "; style=rounded; color=\"#a0a0a0\"; fontname=\"Helvetica\";\n";
        for (const ChapterNode* chapter : byFile[files[i]]) {
            WriteChapter(out, *chapter, "    ");
        }
        out << "  }\n";
    }
    for (const ChapterNode& chapter : graph.Chapters) {
        if (chapter.Missing) {
            WriteChapter(out, chapter, "  ");
        }
    }
    for (const Way& way : graph.Ways) {
        out << "  " << Quoted(way.From) << " -> " << Quoted(way.To) << " [" << WayAttributes(way, missing.count(way.To))
            << "];\n";
    }
    out << "}\n";
    return out.str();
}

} // namespace Larkspur::Graph
