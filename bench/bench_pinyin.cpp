// Pinyin order of names: loading the readings and sorting 100,000 names,
// against plain case-insensitive and collator sorts measured in the same run.
//
// Usage: bench_pinyin [name count] [repetitions]

#include "svc/commonutil.h"
#include "trees/pinyin_manager.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Takes the values by copy because it sorts them. An even count averages the middle two: 4, 1, 3,
// 2 gives (2 + 3) / 2 = 2.5. The list must not be empty, which main ensures by refusing
// repetitions below 1.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds of one run of work; prepare runs first, untimed.
double Median(int repetitions, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int i = 0; i < repetitions; ++i) {
        // Runs before every repetition, not just the first: a sort that got the previous run's
        // result would be timed on sorted input.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return Median(runs);
}

// Names as a control room has them: Chinese places with Latin and digits,
// Latin-only names and names that start with digits.
QStringList MakeNames(int count)
{
    const QStringList cities = QStringLiteral("北京 上海 广州 深圳 杭州 南京 武汉 成都 重庆 西安 天津 苏州 郑州 长沙 "
                                              "青岛 沈阳 大连 厦门 宁波 合肥 济南 福州 昆明 哈尔滨")
                                   .split(QLatin1Char(' '));
    const QStringList places = QStringLiteral("仓库 大门 停车场 办公楼 东门 西门 南门 北门 大厅 走廊 电梯 机房 食堂 "
                                              "宿舍 一楼 二楼 三楼 车间 码头 收费站 路口 广场")
                                   .split(QLatin1Char(' '));
    const QStringList latin = QStringLiteral("Camera Gate Lobby Entrance Parking Server Dock Lift Hall Yard")
                                  .split(QLatin1Char(' '));
    // Each of these characters is a single UTF-16 unit, so at() on a random index picks a whole
    // character.
    const QString pool = QStringLiteral("的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下"
                                        "过子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两"
                                        "体制机当使点从业本去把性好应开它合还因由其些然前外天政四日那社义事平形相全表间样与关各重新线");

    // The fixed seed gives the same random sequence in each run, so timings of separate runs
    // compare. pick yields 0 to n - 1 and needs n above 0.
    std::mt19937 random(20240611u);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    // Zero-padded: width 2 draws from 0 to 99, as in 07, and width 3 from 0 to 999, as in 012.
    auto number = [&](int width) { return QStringLiteral("%1").arg(pick(width == 2 ? 100 : 1000), width, 10, QLatin1Char('0')); };

    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Cases 0 to 3 get a sixth of the names each; 4 and 5 both fall to the default, which gets
        // a third.
        switch (pick(6)) {
        case 0: // 北京-Camera 012
            names << cities.at(pick(cities.size())) + QStringLiteral("-Camera ") + number(3);
            break;
        case 1: // 上海仓库 07
            names << cities.at(pick(cities.size())) + places.at(pick(places.size())) + QLatin1Char(' ') + number(2);
            break;
        case 2: // Gate 042 / lobby 042: Latin only, mixed case
        {
            QString name = latin.at(pick(latin.size())) + QLatin1Char(' ') + number(3);
            // Half of these are lower-cased, so the list holds names that differ in case alone.
            names << (pick(2) ? name : name.toLower());
            break;
        }
        case 3: // 07-东门
            names << number(2) + QLatin1Char('-') + places.at(pick(places.size()));
            break;
        default: // three to six common characters and a number
        {
            QString name;
            const int len = 3 + pick(4);
            for (int k = 0; k < len; ++k)
                name += pool.at(pick(pool.size()));
            names << name + number(2);
            break;
        }
        }
    }
    return names;
}

void Print(const char* what, double ms, double baseline)
{
    std::printf("  %-52s %9.2f ms   %6.2fx baseline\n", what, ms, ms / baseline);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int repetitions = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    // toInt gives 0 for text that is no number, so "abc" ends here too. Exit code 2 marks wrong
    // usage, 1 a missing readings file or a failed check.
    if (count <= 0 || repetitions <= 0) {
        std::fprintf(stderr, "usage: bench_pinyin [name count > 0] [repetitions > 0]\n");
        return 2;
    }

    const QString path = CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Readings.txt");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "%s is missing (build target wc_unihan)\n", qPrintable(path));
        return 1;
    }

    // (a) Loading the readings, fresh instances.
    int readings = 0;
    // The instance lives inside the timed work, so its destruction is counted along with the
    // loading.
    const double loadMs = Median(repetitions, [] {}, [&] {
        PinyinManager manager(path);
        readings = manager.ReadingCount();
    });
    std::printf("Loading %s (%lld bytes): %d readings\n", qPrintable(path), QFile(path).size(), readings);
    std::printf("  %-52s %9.2f ms (median of %d)\n\n", "load, fresh instance", loadMs, repetitions);

    const QStringList names = MakeNames(count);
    std::printf("Sorting %d names (median of %d runs)\n", count, repetitions);

    PinyinManager manager(path);
    QStringList work;
    // The assignment only shares the data of names. The real copy is made when begin() detaches
    // work inside the timed part, so each of the string sorts carries the same copying cost.
    auto reset = [&] { work = names; };

    // (d) Baselines.
    const double plainMs = Median(repetitions, reset, [&] {
        std::sort(work.begin(), work.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    });

    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Without a Chinese collator the run is skipped, and the report says so instead of printing
    // the zero.
    const bool haveCollator = collator.locale().language() == QLocale::Chinese;
    double collatorMs = 0;
    if (haveCollator) {
        collatorMs = Median(repetitions, reset, [&] {
            std::sort(work.begin(), work.end(),
                      [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        });
    }

    // (b) Compare on the strings.
    QStringList byCompare;
    const double compareMs = Median(repetitions, reset, [&] {
        std::sort(work.begin(), work.end(),
                  [&manager](const QString& a, const QString& b) { return manager.Compare(a, b) < 0; });
        // Kept for the checks at the end. The next reset gives work other data and leaves this
        // list as it is.
        byCompare = work;
    });

    // (c) Pinyin forms built once (a fresh instance: empty cache), then CompareUnits.
    std::vector<QList<PinyinUnit>> forms;
    std::vector<int> order;
    std::unique_ptr<PinyinManager> fresh;
    const double formsMs = Median(repetitions, [&] {
        // A new instance for each repetition, since the first pass fills the cache. Loading the
        // file happens here, outside the timing.
        fresh.reset(new PinyinManager(path));
        forms.clear();
    }, [&] {
        forms.resize(size_t(names.size()));
        for (int i = 0; i < names.size(); ++i)
            fresh->GetPinyin(names.at(i), forms[size_t(i)]);
    });
    // Has to follow the measurement above: fresh is null before it, and afterwards still holds the
    // cache from its last repetition.
    const double cachedFormsMs = Median(repetitions, [] {}, [&] {
        for (int i = 0; i < names.size(); ++i)
            fresh->GetPinyin(names.at(i), forms[size_t(i)]);
    });
    const double unitsMs = Median(repetitions, [&] {
        // The sort moves indexes, not forms: order[0] = 42 means that names.at(42) comes first.
        // Starting again from 0, 1, 2 and so on gives each repetition the same unsorted input.
        order.resize(size_t(names.size()));
        std::iota(order.begin(), order.end(), 0);
    }, [&] {
        // The forms were built by fresh but are compared by manager, so units must mean the same
        // in both instances.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return manager.CompareUnits(forms[size_t(a)], forms[size_t(b)]) < 0;
        });
    });

    Print("baseline: QString::compare(CaseInsensitive)", plainMs, plainMs);
    if (haveCollator)
        Print("QCollator zh_CN", collatorMs, plainMs);
    else
        std::printf("  QCollator zh_CN: not available\n");
    Print("(b) PinyinManager::Compare", compareMs, plainMs);
    Print("(c) GetPinyin for every name (empty cache)", formsMs, plainMs);
    Print("(c) GetPinyin for every name (cached)", cachedFormsMs, plainMs);
    Print("(c) CompareUnits on the forms", unitsMs, plainMs);
    // The sum of two medians, not the median of whole runs; loading the readings is not in it.
    Print("(c) total: forms (empty cache) + sort", formsMs + unitsMs, plainMs);

    // Correctness: both orders agree, the result is sorted, Latin names lead.
    bool agree = byCompare.size() == int(order.size());
    // Tests for a compare result of 0 rather than equal strings, because std::sort may leave names
    // that compare equal in a different order in the two lists. The size test before it keeps the
    // indexes in range.
    for (int i = 0; agree && i < byCompare.size(); ++i)
        agree = manager.Compare(byCompare.at(i), names.at(order[size_t(i)])) == 0;
    bool sorted = true;
    // Checking neighbours is enough for the whole list; with fewer than two names it stays true.
    for (int i = 1; sorted && i < byCompare.size(); ++i)
        sorted = manager.Compare(byCompare.at(i - 1), byCompare.at(i)) <= 0;
    // Looks at the two ends only: the first name must start with an ASCII character, digits
    // included, and the last with one from U+4E00 up, where the common Chinese characters begin. A
    // list of one name cannot meet both.
    const bool latinFirst = !byCompare.isEmpty() && byCompare.first().at(0).unicode() < 0x80
        && byCompare.last().at(0).unicode() >= 0x4E00;

    std::printf("\nFirst names:");
    for (int i = 0; i < qMin(3, byCompare.size()); ++i)
        std::printf(" \"%s\"", qPrintable(byCompare.at(i)));
    std::printf("\nFirst Chinese names:");
    int shown = 0;
    // Skips the names that start with Latin letters or digits and stops after four hits.
    for (int i = 0; i < byCompare.size() && shown < 4; ++i) {
        if (byCompare.at(i).at(0).unicode() >= 0x4E00) {
            std::printf(" \"%s\"", qPrintable(byCompare.at(i)));
            ++shown;
        }
    }
    std::printf("\nLast name: \"%s\"\n", qPrintable(byCompare.isEmpty() ? QString() : byCompare.last()));
    std::printf("Check: (b) and (c) agree: %s; sorted: %s; non-Chinese names first: %s\n", agree ? "yes" : "NO",
                sorted ? "yes" : "NO", latinFirst ? "yes" : "NO");
    // Only the three checks decide the exit code; slow timings do not change it.
    return agree && sorted && latinFirst ? 0 : 1;
}
