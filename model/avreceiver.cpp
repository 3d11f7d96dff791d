/*
 * Gives an AV receiver object readable names for its numbered inputs, taken from one of five fixed
 * tables, one per model. IOBase::avReceiverInputSources passes the object's "model" parameter to
 * avReceiverSourceTable and copies the table it gets into the object's own avReceiverInputs. The
 * tables are constant and shared by all objects, so a change to one object's map reaches neither
 * the table nor another object.
 */
#include "model/avreceiver.h"

#include "model/iobase.h"

namespace Havrel {

namespace {

// A number has no meaning without its model: 16 is "Home Media Gallery" here but "Net Radio" in
// kYamaha. Gaps are normal, so look a number up with find rather than counting through a range.
const std::map<int, std::string> kPioneer = {
    {4, "Blu-ray Disc"},
    {5, "DVD"},
    {6, "TV/Sat"},
    {7, "DVR/BDR"},
    {8, "Video 1"},
    {9, "Video 2"},
    {16, "Home Media Gallery"},
    {17, "iPod/USB"},
    {18, "HDMI 1"},
    {19, "HDMI 2"},
    {20, "HDMI 3"},
    {21, "HDMI 4"},
    {22, "HDMI 5"},
    {23, "HDMI 6"},
    {26, "CD"},
    {27, "CD-R/Tape"},
    {28, "Tuner"},
    {29, "Phono"},
    {30, "Multi Channel In"},
    {31, "Adapter Port"},
    {32, "Sirius"},
};

const std::map<int, std::string> kDenon = {
    {4, "Blu-ray Disc"},
    {5, "DVD"},
    {7, "DVR"},
    {16, "IRadio"},
    {17, "iPod"},
    {26, "CD"},
    {28, "Tuner"},
    {29, "Phono"},
    {33, "TV"},
    {34, "Sat/CBL"},
    {35, "Game"},
    {36, "Game 2"},
    {37, "V. Aux"},
    {38, "Dock"},
    {39, "HD Radio"},
    {40, "Rhapsody"},
    {41, "Napster"},
    {42, "Pandora"},
    {43, "LastFM"},
    {44, "Flickr"},
    {45, "Favorites"},
    {46, "Server"},
    {48, "Net/USB"},
};

const std::map<int, std::string> kOnkyo = {
    {5, "DVD / Bluray"},
    {8, "VCR/DVR"},
    {9, "Sat/CBL"},
    {10, "Game/TV"},
    {11, "Aux. 1"},
    {12, "Aux. 2"},
    {13, "PC"},
    {14, "Video 7"},
    {16, "Internet Radio"},
    {26, "CD"},
    {28, "Tuner"},
    {29, "Phono"},
    {30, "Multi Ch. In"},
    {31, "Universal Port"},
    {33, "TV/Tape"},
    {46, "Music Server DLNA"},
    {47, "Network"},
    {48, "USB Front"},
    {49, "USB Rear"},
};

const std::map<int, std::string> kMarantz = {
    {4, "Bluray"},
    {5, "DVD"},
    {6, "Sat"},
    {16, "IRadio"},
    {17, "USB/iPod"},
    {26, "CD"},
    {27, "CDR"},
    {28, "Tuner"},
    {29, "Phono"},
    {33, "TV"},
    {34, "Sat/CBL"},
    {35, "Game"},
    {37, "V. Aux"},
    {39, "HD Radio"},
    {40, "Rhapsody"},
    {41, "Napster"},
    {42, "Pandora"},
    {43, "LastFM"},
    {44, "Flickr"},
    {45, "Favorites"},
    {46, "Server"},
    {48, "Net/USB"},
    {56, "VCR"},
    {57, "Aux 1"},
    {58, "Aux 2"},
};

const std::map<int, std::string> kYamaha = {
    {8, "Video 1"},
    {9, "Video 2"},
    {10, "Video 3"},
    {11, "Video 4"},
    {12, "Video 5"},
    {13, "Video 6"},
    {16, "Net Radio"},
    {17, "iPod"},
    {18, "HDMI 1"},
    {19, "HDMI 2"},
    {20, "HDMI 3"},
    {21, "HDMI 4"},
    {22, "HDMI 5"},
    {28, "Tuner"},
    {29, "Phono"},
    {37, "V-Aux"},
    {38, "Dock"},
    {41, "Napster"},
    {47, "Network"},
    {48, "USB"},
    {57, "Audio 1"},
    {58, "Audio 2"},
    {65, "Bluetooth"},
    {66, "iPod (USB)"},
    {67, "PC"},
    {68, "UAW"},
};

} // namespace

const std::vector<std::string> &avReceiverModels()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Nothing ties this list to the comparisons in avReceiverSourceTable: a new model has to be
    // entered in both, spelled alike.
    static const std::vector<std::string> models = {"pioneer", "denon", "onkyo", "marantz", "yamaha"};
    return models;
}

// The result points at a table with static storage: callers must not delete it, and may keep it.
const std::map<int, std::string> *avReceiverSourceTable(const std::string &model)
{
    // Exact names only: a model written with capitals selects no table.
    if (model == "pioneer")
        return &kPioneer;
    if (model == "denon")
        return &kDenon;
    if (model == "onkyo")
        return &kOnkyo;
    if (model == "marantz")
        return &kMarantz;
    if (model == "yamaha")
        return &kYamaha;
    // Null rather than an empty table lets the caller tell an unknown model from a known one.
    return nullptr;
}

void IOBase::avReceiverInputSources()
{
    if (guiType != "avreceiver")
        return;
    // With a model that has no table, the object's inputs stay exactly as they were.
    const std::map<int, std::string> *table = avReceiverSourceTable(param("model"));
    if (!table)
        return;
    // Overwrites the numbers of the table; entries under other numbers stay.
    for (const auto &source : *table)
        avReceiverInputs[source.first] = source.second;
}

} // namespace Havrel
