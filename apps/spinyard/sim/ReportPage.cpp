#include "ReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "game/GameCtrl.h"

namespace sim {
namespace {

constexpr const char* kColours[] = {"#d62728", "#1f77b4", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#e377c2"};
// The legend has a column of its own right of the plot, where it hides no line.
constexpr double kWidth = 900, kHeight = 360, kLeft = 70, kRight = 180, kTop = 30, kBottom = 50;
constexpr std::size_t kMostPoints = 240;

struct Series {
    std::string label;
    std::string colour;
    bool dashed = false;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<double, double>> bandLow, bandHigh;   // a shaded band, when both are given
};

std::string fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// A "nice" step for about `count` ticks over `span`.
double tickStep(double span, int count) {
    if (span <= 0) return 1;
    const double raw = span / count;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

// Enough decimals to tell ticks `step` apart.
int decimalsFor(double step) { return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

// How the y values are drawn: as they are, or as powers of ten (the values are their logarithms),
// labelled "1e9" for coins or "0.1", "1", "10" for hours.
enum class Axis { Linear, LogCoins, LogHours };

std::string plot(const std::string& id, const std::string& title, const std::string& xLabel, const std::string& yLabel,
                 const std::vector<Series>& series, Axis axis) {
    const bool logY = axis != Axis::Linear;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    bool first = true;
    for (const Series& s : series)
        for (const auto* list : {&s.points, &s.bandLow, &s.bandHigh})
            for (const auto& [x, y] : *list) {
                if (first) {
                    x0 = x1 = x;
                    y0 = y1 = y;
                    first = false;
                }
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    if (axis == Axis::LogHours) {
        y0 = std::floor(y0), y1 = std::ceil(y1);   // whole powers of ten frame the times
    } else {
        y0 = std::min(y0, 0.0);
    }
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    const auto px = [&](double x) { return kLeft + (x - x0) / (x1 - x0) * plotW; };
    const auto py = [&](double y) { return kTop + plotH - (y - y0) / (y1 - y0) * plotH; };

    std::ostringstream svg;
    svg << "<figure><figcaption>" << escape(title) << "</figcaption>\n<svg class=\"plot\" id=\"" << id
        << "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" width=\"" << kWidth
        << "\" height=\"" << kHeight << "\">\n";
    svg << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotW << "\" height=\"" << plotH
        << "\" fill=\"#fafafa\" stroke=\"#999\"/>\n";
    const double xs = tickStep(x1 - x0, 8), ys = logY ? std::max(1.0, tickStep(y1 - y0, 6)) : tickStep(y1 - y0, 6);
    for (double x = std::ceil(x0 / xs) * xs; x <= x1 + 1e-9; x += xs)
        svg << "<line x1=\"" << fixed(px(x)) << "\" y1=\"" << fixed(kTop + plotH) << "\" x2=\"" << fixed(px(x)) << "\" y2=\""
            << fixed(kTop + plotH + 5) << "\" stroke=\"#333\"/><text x=\"" << fixed(px(x)) << "\" y=\"" << fixed(kTop + plotH + 20)
            << "\" text-anchor=\"middle\" font-size=\"12\">" << fixed(x, decimalsFor(xs)) << "</text>\n";
    for (double y = std::ceil(y0 / ys) * ys; y <= y1 + 1e-9; y += ys) {
        char power[32];
        std::snprintf(power, sizeof power, "%g", std::pow(10.0, y));
        const std::string label = axis == Axis::LogCoins ? "1e" + fixed(y, 0) : axis == Axis::LogHours ? power : fixed(y, decimalsFor(ys));
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << fixed(py(y)) << "\" x2=\"" << fixed(kLeft + plotW) << "\" y2=\""
            << fixed(py(y)) << "\" stroke=\"#e3e3e3\"/><text x=\"" << kLeft - 6 << "\" y=\"" << fixed(py(y) + 4)
            << "\" text-anchor=\"end\" font-size=\"12\">" << label << "</text>\n";
    }
    svg << "<text x=\"" << fixed(kLeft + plotW / 2) << "\" y=\"" << kHeight - 8 << "\" text-anchor=\"middle\" font-size=\"13\">"
        << escape(xLabel) << "</text>\n<text transform=\"translate(16," << fixed(kTop + plotH / 2)
        << ") rotate(-90)\" text-anchor=\"middle\" font-size=\"13\">" << escape(yLabel) << "</text>\n";
    for (const Series& s : series) {
        if (s.bandLow.empty() || s.bandLow.size() != s.bandHigh.size()) continue;
        svg << "<path class=\"band\" fill=\"" << s.colour << "\" fill-opacity=\"0.15\" stroke=\"none\" d=\"";
        for (std::size_t i = 0; i < s.bandHigh.size(); ++i)
            svg << (i ? 'L' : 'M') << fixed(px(s.bandHigh[i].first)) << ',' << fixed(py(s.bandHigh[i].second));
        for (std::size_t i = s.bandLow.size(); i-- > 0;)
            svg << 'L' << fixed(px(s.bandLow[i].first)) << ',' << fixed(py(s.bandLow[i].second));
        svg << "Z\"/>\n";
    }
    int legend = 0;
    for (const Series& s : series) {
        if (s.points.empty()) continue;
        svg << "<path class=\"series\" data-label=\"" << escape(s.label) << "\" fill=\"none\" stroke=\"" << s.colour
            << "\" stroke-width=\"2\"" << (s.dashed ? " stroke-dasharray=\"6 4\"" : "") << " d=\"";
        for (std::size_t i = 0; i < s.points.size(); ++i)
            svg << (i ? 'L' : 'M') << fixed(px(s.points[i].first)) << ',' << fixed(py(s.points[i].second));
        // A single point still draws: a short stub.
        if (s.points.size() == 1) svg << 'l' << 1 << ',' << 0;
        svg << "\"/>\n";
        const double ly = kTop + 8 + 16 * legend++;
        const double lx = kLeft + plotW + 12;
        svg << "<g class=\"legend\"><line x1=\"" << lx << "\" y1=\"" << ly << "\" x2=\"" << lx + 24 << "\" y2=\"" << ly
            << "\" stroke=\"" << s.colour << "\" stroke-width=\"2\"" << (s.dashed ? " stroke-dasharray=\"6 4\"" : "")
            << "/><text x=\"" << lx + 30 << "\" y=\"" << ly + 4 << "\" font-size=\"12\">" << escape(s.label) << "</text></g>\n";
    }
    svg << "</svg></figure>\n";
    return svg.str();
}

// The median over a bot's players of one value at each minute, thinned to at most kMostPoints.
std::vector<std::pair<double, double>> medianOverTime(const std::vector<const PlayerRecord*>& players,
                                                      double (*value)(const TimelineRow&)) {
    std::size_t minutes = 0;
    for (const PlayerRecord* p : players) minutes = std::max(minutes, p->rows.size());
    const std::size_t step = std::max<std::size_t>(1, (minutes + kMostPoints - 1) / kMostPoints);
    std::vector<std::pair<double, double>> out;
    std::vector<double> at;
    for (std::size_t m = 0; m < minutes; m += step) {
        at.clear();
        for (const PlayerRecord* p : players)
            if (m < p->rows.size()) at.push_back(value(p->rows[m]));
        std::sort(at.begin(), at.end());
        const double minute = players.front()->rows.size() > m ? players.front()->rows[m].minute : static_cast<double>(m + 1);
        out.emplace_back(minute / 60.0, RunSummary::percentile(at, at.size(), 0.5).value_or(0));
    }
    return out;
}

double logBalance(const TimelineRow& r) { return std::log10(1 + std::max(0.0, r.balanceValue)); }
double level(const TimelineRow& r) { return r.level; }
double maxId(const TimelineRow& r) { return r.maxId; }

} // namespace

std::string ReportPage::html(const std::vector<Run>& runs) {
    std::map<std::string, std::string> colourOf;
    for (const Run& run : runs)
        for (const BotSummary& s : *run.summary)
            if (!colourOf.contains(s.bot)) colourOf[s.bot] = kColours[colourOf.size() % std::size(kColours)];

    std::vector<Series> balance, levels, maxIds, bands;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const std::string suffix = runs.size() > 1 ? " (" + run.name + ")" : "";
        std::map<std::string, std::vector<const PlayerRecord*>> byBot;
        for (const PlayerRecord& p : *run.players)
            if (!p.rows.empty()) byBot[p.bot].push_back(&p);
        for (const BotSummary& s : *run.summary) {
            const auto& mine = byBot[s.bot];
            if (mine.empty()) continue;
            const std::string label = s.bot + suffix;
            const std::string& colour = colourOf[s.bot];
            balance.push_back({label, colour, r > 0, medianOverTime(mine, logBalance), {}, {}});
            levels.push_back({label, colour, r > 0, medianOverTime(mine, level), {}, {}});
            maxIds.push_back({label, colour, r > 0, medianOverTime(mine, maxId), {}, {}});
            Series band{label, colour, r > 0, {}, {}, {}};
            // From the first level a player earns: the levels up to the first are there at once.
            for (std::size_t i = GameCtrl::kFirstLevel; i < s.toLevel.size(); ++i) {
                const Spread& spread = s.toLevel[i];
                if (!spread.median) break;   // the median player got no further
                const double lv = static_cast<double>(i + 1);
                const auto hours = [](double h) { return std::log10(std::max(h, 1.0 / 60)); };
                band.points.emplace_back(lv, hours(*spread.median));
                band.bandLow.emplace_back(lv, hours(spread.p10.value_or(*spread.median)));
                band.bandHigh.emplace_back(lv, hours(spread.p90.value_or(*spread.median)));
            }
            bands.push_back(std::move(band));
        }
    }

    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Spinyard balance report</title>\n"
            "<style>body{font-family:sans-serif;margin:24px;color:#222}figure{margin:0 0 28px}"
            "figcaption{font-weight:bold;margin-bottom:4px}table{border-collapse:collapse;margin-bottom:24px}"
            "td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}th{background:#f0f0f0}</style></head><body>\n"
            "<h1>Spinyard balance report</h1>\n<p>";
    for (std::size_t r = 0; r < runs.size(); ++r)
        page << (r ? "; " : "") << (runs.size() > 1 ? (r ? "dashed: " : "solid: ") : "") << escape(runs[r].name) << " ("
             << runs[r].players->size() << " players)";
    page << "</p>\n";
    page << "<table><tr><th>run</th><th>bot</th><th>players</th><th>median hours to level 10</th><th>to 20</th><th>to 30</th>"
            "<th>median boxes per hour</th></tr>\n";
    for (const Run& run : runs)
        for (const BotSummary& s : *run.summary) {
            page << "<tr><td>" << escape(run.name) << "</td><td>" << escape(s.bot) << "</td><td>" << s.players << "</td>";
            for (std::size_t level : {10u, 20u, 30u}) {
                const bool some = s.toLevel.size() >= level && s.toLevel[level - 1].median;
                page << "<td>" << (some ? fixed(*s.toLevel[level - 1].median, 2) : "-") << "</td>";
            }
            page << "<td>" << fixed(s.boxesPerHour.median.value_or(0), 1) << "</td></tr>\n";
        }
    page << "</table>\n";
    page << plot("balance", "Balance (median per bot, log scale)", "hours", "coins", balance, Axis::LogCoins);
    page << plot("level", "Player level (median per bot)", "hours", "level", levels, Axis::Linear);
    page << plot("maxid", "Highest spinner level, MaxID (median per bot)", "hours", "MaxID", maxIds, Axis::Linear);
    page << plot("time-to-level", "Hours to each level (log scale): median, 10th to 90th percentile band", "level", "hours",
                 bands, Axis::LogHours);
    page << "</body></html>\n";
    return page.str();
}

bool ReportPage::write(const std::vector<Run>& runs, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << html(runs);
    return static_cast<bool>(out);
}

std::string ReportPage::runName(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.filename();
    return name.empty() ? folder.parent_path().filename().string() : name.string();
}

} // namespace sim
