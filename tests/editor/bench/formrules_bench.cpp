// Fills the editor page with a generated project and prints how long it took.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen ./editor_formrules_bench).

#include "editor/formrules.h"
#include "common/testproject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <string>
#include <vector>

// Builds the project first and the page second, so the timed part covers clearing and filling the
// page but not the generation of the data.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The input refresher logs a debug line per item; keep the figure about the page.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    const int roomCount = 200;
    const int iosPerRoom = 100; // 20,000 IOs
    const int ruleCount = 10000;

    std::vector<Havrel::IOBase *> inputs;
    std::vector<Havrel::IOBase *> outputs;
    // Even numbers become outputs and odd ones inputs, 50 of each per room and 10,000 of each in
    // all. Room 1 with i = 3 gives n = 103, so "input_103".
    for (int r = 0; r < roomCount; ++r) {
        Havrel::Room *room = TestProject::room("Room " + std::to_string(r), r % 2 ? "salon" : "garage");
        for (int i = 0; i < iosPerRoom; ++i) {
            const std::string n = std::to_string(r * iosPerRoom + i);
            if (i % 2) {
                inputs.push_back(TestProject::io(room, "WIDigitalBP", "input_" + n, "Switch " + n, {{"var", "1"}}));
            } else {
                outputs.push_back(TestProject::io(room, "WODigital", "output_" + n, "Light " + n, {{"var", "2"}}));
            }
        }
    }
    for (int r = 0; r < ruleCount; ++r) {
        Havrel::Rule *rule = TestProject::rule("Rule " + std::to_string(r), "Bench");
        // With 10,000 rules and as many inputs the remainder is r itself: rule 5 gets input_11 and
        // output_10. It wraps around once ruleCount exceeds the number of inputs or outputs.
        TestProject::standardCondition(rule, inputs[static_cast<size_t>(r) % inputs.size()]);
        TestProject::standardAction(rule, outputs[static_cast<size_t>(r) % outputs.size()]);
    }

    FormRules page;
    page.resize(1200, 800);
    page.show();
    // Handles the events pending from show() before the clock starts, so they don't count towards
    // the fill.
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    page.ClearProject();
    page.PopulateRoomsTree();
    // Includes the ClearProject() call above; the rules figure is the total minus this one.
    const qint64 rooms = timer.elapsed();
    page.PopulateRulesTree();
    const qint64 total = timer.elapsed();
    page.setProjectModified(false);

    int homeItems = 0;
    // The iterator also visits nested items, whereas the rule count printed below covers top-level
    // items only.
    for (QTreeWidgetItemIterator it(page.homeTree()); *it; ++it)
        ++homeItems;
    std::printf("editor page fill: %d rooms, %d IOs, %d rules (%d home items, %d rule items)\n", roomCount,
                roomCount * iosPerRoom, ruleCount, homeItems, page.rulesTree()->topLevelItemCount());
    std::printf("  PopulateRoomsTree: %lld ms\n", static_cast<long long>(rooms));
    std::printf("  PopulateRulesTree: %lld ms\n", static_cast<long long>(total - rooms));
    std::printf("  total:             %lld ms (goal under 1000 ms)\n", static_cast<long long>(total));

    TestProject::clear();
    page.ClearProject();
    return 0;
}
