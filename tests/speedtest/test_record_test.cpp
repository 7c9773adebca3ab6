/*
 * Checks how finished speed tests are ranked, trended, charted, listed, stored in the journal and
 * turned into a certificate. Each test builds SpeedTestRecord values with Record or Finished,
 * hands them to one core speedtest function and compares the result with literal expectations. The
 * fixture fixes the time zone before every test, so dates shown through local time come out the
 * same on any machine. Times are kMonday plus offsets in seconds or kDay, which keeps the order
 * and spacing of the tests explicit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/speedtest/certificate.h"
#include "core/speedtest/test_chart.h"
#include "core/speedtest/test_journal.h"
#include "core/speedtest/test_list.h"
#include "core/speedtest/test_record.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

// Seconds in a day; with it, offsets such as 7 * kDay put records whole weeks apart for the trend
// and the chart.
constexpr std::time_t kDay = 24 * 60 * 60;
// 2026-09-14 10:05:07 UTC.
constexpr std::time_t kMonday = 1789380307;

// Dates as a learner in UTC reads them.
class SpeedTestRecords : public ::testing::Test {
  protected:
    // setenv with overwrite 1 replaces any TZ the runner brings, and tzset makes the C library
    // reread it before any conversion.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// Fills only what ranking, trend and chart read: time, length, net speed and accuracy. The default
// accuracy of 95 means ties on net speed are settled only where a case gives accuracy itself.
SpeedTestRecord Record(std::time_t time, TestLength length, double net, double accuracy = 95) {
    SpeedTestRecord r;
    r.time = time;
    r.learner = "Ana";
    r.length = length;
    r.figures.netWordsPerMinute = net;
    r.figures.accuracy = accuracy;
    return r;
}

TEST_F(SpeedTestRecords, BestOfEachLengthByNetSpeedThenAccuracy) {
    const TestLength minute{LengthUnit::Seconds, 60}, five{LengthUnit::Seconds, 300},
        words{LengthUnit::Words, 50};
    // Three one-minute tests tie at 42 net: 90 loses to 97 on accuracy, and the two at 97 are
    // equal, so the earlier wins. The five-minute best is 30 over 28.
    const std::vector<SpeedTestRecord> records = {
        Record(kMonday, words, 40),          Record(kMonday + 1, five, 30),
        Record(kMonday + 2, minute, 35),     Record(kMonday + 3, minute, 42, 90),
        Record(kMonday + 4, minute, 42, 97), Record(kMonday + 5, minute, 42, 97),
        Record(kMonday + 6, five, 28)};
    const auto best = BestPerLength(records);
    // The result runs minute, five minutes, words, not the order in which the lengths first appear
    // in records.
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].length, minute);
    EXPECT_EQ(best[0].time, kMonday + 4);  // the more accurate, then the earlier of equals
    EXPECT_EQ(best[1].length, five);
    EXPECT_EQ(best[1].time, kMonday + 1);
    EXPECT_EQ(best[2].length, words);
}

TEST_F(SpeedTestRecords, TrendIsTheSlopeInWordsAMinutePerWeek) {
    const TestLength minute{LengthUnit::Seconds, 60};
    // 40, 45 and 50 a week apart, given out of order, and an older test past the last three.
    const std::vector<SpeedTestRecord> records = {
        Record(kMonday + 14 * kDay, minute, 50), Record(kMonday, minute, 40),
        Record(kMonday - 30 * kDay, minute, 90), Record(kMonday + 7 * kDay, minute, 45)};
    // The newest three by time are 40, 45 and 50, 14 days apart end to end: 10 over two weeks is 5
    // a week. A count of 4 brings in the 90 from 30 days before, which tips the slope below zero.
    ASSERT_TRUE(TrendPerWeek(records, 3));
    EXPECT_NEAR(*TrendPerWeek(records, 3), 5.0, 1e-9);
    EXPECT_LT(*TrendPerWeek(records, 4), 0);
    // One test, or tests within a day, say nothing of a week.
    EXPECT_FALSE(TrendPerWeek(std::vector{records[0]}));
    // These two are kDay − 1 seconds apart, just under a day, so there is no trend although the
    // speeds differ.
    EXPECT_FALSE(TrendPerWeek(
        std::vector{Record(kMonday, minute, 30), Record(kMonday + kDay - 1, minute, 60)}));
}

// Net words a minute over time, newest on the right, one series per length on a round scale.
TEST_F(SpeedTestRecords, ChartRunsLeftToRightOnARoundScale) {
    const TestLength minute{LengthUnit::Seconds, 60}, words{LengthUnit::Words, 50};
    const std::vector<SpeedTestRecord> records = {Record(kMonday + 10 * kDay, minute, 43),
                                                  Record(kMonday, minute, 30),
                                                  Record(kMonday + 4 * kDay, words, 38)};
    // The fastest is 43, so the scale tops at 50 with ticks every 10. The x axis spans the oldest
    // to the newest test, 10 days: the words test 4 days in sits at 0.4, and y is 43 / 50. The
    // point's record is its index in the input, here 1.
    const TestChart chart = BuildTestChart(records);
    EXPECT_EQ(chart.top, 50);
    ASSERT_EQ(chart.speedTicks.size(), 6u);
    EXPECT_EQ(chart.speedTicks[1].label, "10");
    EXPECT_EQ(chart.speedTicks[5].at, 1.0);
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].length, minute);
    ASSERT_EQ(chart.series[0].points.size(), 2u);
    EXPECT_EQ(chart.series[0].points[0].record, 1u);  // the oldest at the left
    EXPECT_DOUBLE_EQ(chart.series[0].points[0].x, 0.0);
    EXPECT_DOUBLE_EQ(chart.series[0].points[1].x, 1.0);
    EXPECT_DOUBLE_EQ(chart.series[0].points[1].y, 43.0 / 50);
    EXPECT_DOUBLE_EQ(chart.series[1].points[0].x, 0.4);
    const std::vector<std::string> dates = {"14/09", "19/09", "24/09"};
    ASSERT_EQ(chart.dateTicks.size(), 3u);
    for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(chart.dateTicks[i].label, dates[i]);

    // One length only; a first test stands at the right end of its day; 20 has four steps.
    const TestChart first = BuildTestChart(std::vector{Record(kMonday, words, 12)}, words);
    ASSERT_EQ(first.series.size(), 1u);
    EXPECT_DOUBLE_EQ(first.series[0].points[0].x, 1.0);
    EXPECT_EQ(first.top, 20);
    EXPECT_EQ(first.speedTicks.size(), 5u);
    // Asking for a length none of the records have gives no series at all.
    EXPECT_EQ(BuildTestChart(records, TestLength{LengthUnit::Seconds, 300}).series.size(), 0u);
    EXPECT_EQ(ChartScaleTop(0), 10);
    EXPECT_EQ(ChartScaleTop(101), 200);
}

// Whole minutes read as minutes, singular for one; 90 seconds is not whole minutes and stays in
// seconds.
TEST_F(SpeedTestRecords, LengthsReadAsSpanish) {
    struct Case {
        TestLength length;
        const char* text;
    };
    for (const Case& c :
         {Case{{LengthUnit::Seconds, 60}, "1 minuto"},
          Case{{LengthUnit::Seconds, 600}, "10 minutos"},
          Case{{LengthUnit::Seconds, 90}, "90 segundos"}, Case{{LengthUnit::Words, 1}, "1 palabra"},
          Case{{LengthUnit::Words, 50}, "50 palabras"}})
        EXPECT_EQ(LengthText(c.length), c.text);
    EXPECT_EQ(TextKindFromName(TextKindName(TextKind::Words)), TextKind::Words);
    EXPECT_EQ(TextKindFromName(TextKindName(TextKind::Prose)), TextKind::Prose);
    // A name that is no text kind gives an empty result.
    EXPECT_FALSE(TextKindFromName("verso"));
}

// A complete record whose figures agree: 260 correct of 264 typed is an accuracy of 98.4848…,
// shown as 98.5; consistency 87.4 stays 87.4 in the CSV but reads 87 in the table.
SpeedTestRecord Finished(std::string learner) {
    SpeedTestRecord r;
    r.time = kMonday;
    r.learner = std::move(learner);
    r.length = {LengthUnit::Seconds, 60};
    r.text = TextKind::Words;
    r.figures = {.keystrokes = 312,
                 .characters = 260,
                 .typed = 264,
                 .errors = 3,
                 .durationMs = 60000,
                 .keystrokesPerMinute = 312,
                 .wordsPerMinute = 52,
                 .netWordsPerMinute = 49,
                 .accuracy = 98.484848,
                 .consistency = 87.4};
    return r;
}

TEST_F(SpeedTestRecords, TeachersListAsTableAndCsv) {
    // The name carries a non-ASCII byte, a comma and quotes: the CSV wraps it in quotes and
    // doubles the inner ones, while the table prints it as it stands.
    std::vector<SpeedTestRecord> records = {Finished("Nu\xF1"
                                                     "ez, \"Pepe\""),
                                            Finished("Ana")};
    // The second test is 25 words long and has no consistency: an empty last CSV field and a dash
    // in the table.
    records[1].length = {LengthUnit::Words, 25};
    records[1].figures.consistency = kNoFigure;
    EXPECT_EQ(TestsCsv(records),
              "date,learner,length,unit,text,keystrokes,characters,typed,errors,seconds,kpm,wpm,"
              "net_wpm,accuracy,consistency\n"
              "2026-09-14 10:05:07,\"Nu\xF1"
              "ez, \"\"Pepe\"\"\",60,seconds,palabras,312,260,264,3,"
              "60.00,312.0,52.0,49.0,98.5,87.4\n"
              "2026-09-14 10:05:07,\"Ana\",25,words,palabras,312,260,264,3,60.00,312.0,52.0,49.0,"
              "98.5,\n");
    EXPECT_EQ(TestsTable(records),
              "date              learner        length       text         kpm    wpm    net  "
              "accuracy  consistency\n"
              "2026-09-14 10:05  Nu\xF1"
              "ez, \"Pepe\"  1 minuto     palabras     312   52.0   "
              "49.0      98.5           87\n"
              "2026-09-14 10:05  Ana            25 palabras  palabras     312   52.0   49.0      "
              "98.5            -\n");
    // A line break in a name never breaks a line of the list.
    EXPECT_NE(TestsCsv(std::vector{Finished("a\nb")}).find(",\"a b\","), std::string::npos);
}

// What the journal keeps of a test reads back as the test: a test of words keeps its goal and
// how long it took, one too short for consistency keeps the dash, and the characters typed come
// back from the accuracy.
TEST_F(SpeedTestRecords, JournalKeepsTheTestWhole) {
    test::CScratchFolder folder;
    CJournal journal(folder / "journal.sqlite");
    ASSERT_EQ(journal.Open(), JournalStatus::Ok);
    std::vector<SpeedTestRecord> records = {Finished("Ana"), Finished("Ana")};
    // The second record differs in time, unit, text kind, duration and consistency, so the round
    // trip covers each of them.
    records[1].time += 60;
    records[1].length = {LengthUnit::Words, 25};
    records[1].text = TextKind::Prose;
    records[1].figures.durationMs = 41500;
    records[1].figures.consistency = kNoFigure;
    for (const SpeedTestRecord& record : records)
        ASSERT_EQ(journal.AddTest(ToJournal(record)), JournalStatus::Ok);
    const auto read = FromJournal(journal.Tests("Ana"));
    ASSERT_EQ(read.size(), 2u);
    // Comparing the two CSV texts checks every listed figure at once; length and text kind are
    // then checked on the record itself.
    EXPECT_EQ(TestsCsv(read), TestsCsv(records));
    EXPECT_EQ(read[1].length, records[1].length);
    EXPECT_EQ(read[1].text, TextKind::Prose);
}

TEST_F(SpeedTestRecords, CertificateIsEscapedUtf8WithUnits) {
    // The school name comes in as single bytes and must appear UTF-8 encoded in the page, next to
    // an escaped learner name.
    const std::string page = CertificateHtml(Finished("<Ana> & \"Bea\""),
                                             "Academia N\xFA\xF1"
                                             "ez");
    EXPECT_EQ(
        page.rfind("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
    EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
    EXPECT_NE(page.find("&lt;Ana&gt; &amp; &quot;Bea&quot;"), std::string::npos);
    EXPECT_EQ(page.find("<Ana>"), std::string::npos);
    EXPECT_NE(page.find(">Academia Núñez</p>"), std::string::npos);
    // Figures use a decimal comma and a space before the percent sign; consistency is rounded to
    // 87.
    for (const char* figure :
         {">312 pulsaciones/min<", ">52 palabras/min<", ">49 palabras/min<", ">98,5 %<", ">87 %<",
          "una prueba de 1 minuto sobre palabras frecuentes el 14 de septiembre de 2026."})
        EXPECT_NE(page.find(figure), std::string::npos) << figure;
    // Nothing from outside the page.
    for (const char* outside : {"src=", "href=", "url(", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;

    // No school: no line for it; a test too short for a consistency figure shows a dash.
    SpeedTestRecord shortTest = Finished("Ana");
    shortTest.figures.consistency = kNoFigure;
    // An empty school leaves out the school line entirely.
    const std::string plain = CertificateHtml(shortTest, "");
    EXPECT_EQ(plain.find("class=\"school\">"), std::string::npos);
    EXPECT_NE(plain.find(">—<"), std::string::npos);
}

}  // namespace
}  // namespace zav
