#pragma once

// A project that grows the printed listings row by row, for the report's tests and
// its benchmark.

#include "common/testproject.h"

#include <string>

// Rooms of four IOs whose names take one to four lines: controller buttons and
// lights, MQTT texts in and out. Each added IO grows both listings by one row,
// and the by-room one by a titled table with two heading rows every fourth.
// With emptyEvery, a room without IOs stands before every so many-th room: the
// by-room listing shows it as a title and two heading rows.
inline void buildGrowingProject(int count, int emptyEvery = 0)
{
    TestProject::clear();
    static const char *const tails[] = {
        "", " at the garden gate", " at the garden gate beside the old chestnut tree behind the shed",
        " on the terrace", " at the garden gate beside the old chestnut tree behind the shed, left of the pond"};
    Havrel::Room *room = nullptr;
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        if (i % 4 == 1) {
            const int index = i / 4 + 1;
            if (emptyEvery > 0 && index % emptyEvery == 0)
                TestProject::room("Store " + std::to_string(index) + " under the stairs", "ground floor");
            room = TestProject::room("Room " + std::to_string(index) + " on the ground floor", "ground floor");
        }
        const std::string name = "Q" + number + " lamp" + tails[i % 5];
        const std::string topic = "home/q" + number;
        switch (i % 4) {
        case 1:
            TestProject::io(room, "WagoInputSwitch", "i" + number, name, {{"var", number.c_str()}, {"host", "10.0.0.2"}});
            break;
        case 2:
            TestProject::io(room, "WagoOutputLight", "o" + number, name, {{"var", number.c_str()}, {"host", "10.0.0.2"}});
            break;
        case 3:
            TestProject::io(room, "MqttOutputString", "s" + number, name, {{"topic_pub", topic.c_str()}, {"host", "broker"}});
            break;
        default:
            TestProject::io(room, "MqttInputString", "t" + number, name, {{"topic_sub", topic.c_str()}, {"host", "broker"}});
            break;
        }
    }
}
