#pragma once

// Helpers shared by the tests that read results files: the fixtures and a terse line per draw.

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <string>
#include <string_view>

#include "engine/draw_rules.h"
#include "engine/results_file.h"
#include "tests/engine/engine_test_support.h"

namespace quorvane::test {

inline std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A results file of tests/engine/fixtures/results.
inline QByteArray Fixture(const char* name) {
    QFile file(qEnvironmentVariable("QUORVANE_SOURCE_DIR") + "/tests/engine/fixtures/results/" +
               name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("fixture %s missing", name);
    }
    return file.readAll();
}

// One line of a draw, for comparing readings: "2015-10-07 Morning 18-30-40 +9 x2 Powerball/...".
inline QByteArray Describe(const ResultsDraw& draw) {
    std::string text = IsoDate(draw.date);
    if (draw.time != DrawTime::Once) {
        text += " " + std::string(DrawTimeName(draw.time));
    }
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
        text += (i == 0 ? " " : "-") + std::to_string(draw.numbers[i]);
    }
    if (draw.extraBall) {
        text += " +" + std::to_string(*draw.extraBall);
    }
    if (draw.multiplier) {
        text += " x" + std::to_string(*draw.multiplier);
    }
    text += " " + draw.era->Id();
    return Text(text);
}

inline QByteArrayList DescribeAll(const ResultsReading& reading) {
    QByteArrayList lines;
    for (const ResultsDraw& draw : reading.draws) {
        lines << Describe(draw);
    }
    return lines;
}

}  // namespace quorvane::test
