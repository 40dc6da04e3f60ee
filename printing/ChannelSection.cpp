/*
 * Prints the channel list as blocks, five to a page, in ascending channel number, with labels from
 * language texts and the channel editor's captions. Prt_UHFChannel gathers and sorts the channel
 * numbers, works out the page count, loads the editor texts once and passes each page to
 * PrintChannelInfo. That function maps each position to a number, looks the record up again in the
 * model, and prints it with PrintBlock. Record fields that are list indices become the editor's
 * item texts through ItemText.
 */
#include "ChannelSection.h"

#include <algorithm>
#include <span>

#include "ChannelList.h"
#include "ChannelText.h"
#include "FixText.h"
#include "Frequency.h"
#include "LangText.h"

namespace zt {
namespace {

constexpr Long kChannelHeadId = 1751;
constexpr Long kSectionHeadingId = 3009;
// The channel number that prints as "VFO" instead of as a number.
constexpr Integer kVfoNumber = 513;

// The language texts of a block's labels.
struct BlockLabels {
    std::string channel, rxFreq, offset, txFreq, callTone, bandwidth, power;
};

// Fetches the seven block label texts by text number; PrintChannelInfo calls this once per page.
BlockLabels ReadBlockLabels(const Context& ctx)
{
    return {GetLangText(ctx, kChannelHeadId), GetLangText(ctx, 1101), GetLangText(ctx, 1102),
            GetLangText(ctx, 1140),          GetLangText(ctx, 1141), GetLangText(ctx, 1106),
            GetLangText(ctx, 1109)};
}

// A frequency code as MHz text; a code that is no number prints as stored.
std::string FrequencyCell(std::string_view code)
{
    // FreqCodeText yields text only for a code that reads as a number; otherwise the trimmed
    // stored code prints, converted from Latin-1, still with the unit.
    if (auto text = FreqCodeText(code)) return *text + " MHz";
    return Latin1ToUtf8(TrimFixStr(code)) + " MHz";
}

// A call-tone set as the editor's list shows it: the item that reads as the
// set number, else the list's first item ("Off").
std::string CallToneItem(const ChannelEditorTexts& editor, Integer callTone)
{
    const std::string number = std::to_string(callTone);
    const auto& items = editor.CallToneItems;
    // Example: set 3 prints "3" only if the list holds an item "3"; a set absent from the list
    // prints item 0.
    if (std::find(items.begin(), items.end(), number) != items.end()) return number;
    return ItemText(items, 0);
}

void PrintBlock(PrintJob& job, const ChannelEditorTexts& e, const BlockLabels& l, Integer c,
                const ChannelRecord& r)
{
    const Context& ctx = job.ctx;
    // The block's first line carries the channel number at 5% of the width; the detail rows below
    // start at 10%.
    job.PrintAt(5, l.channel + " " + (c == kVfoNumber ? std::string("VFO") : std::to_string(c)));
    job.PrintRow({{10, l.rxFreq}, {30, FrequencyCell(r.RxFreq.Raw())}, {55, l.txFreq},
                  {75, FrequencyCell(r.TxFreq.Raw())}});
    // The offset row joins the direction item with the offset value and the KHz unit.
    job.PrintRow({{10, l.offset}, {30, ItemText(e.OffsetDirItems, r.OffsetDir) + " " + ChannelOffsetText(r.Offset) + " KHz"}});
    job.PrintRow({{10, e.NameLabel}, {30, ChannelNameText(r)}, {55, l.callTone}, {75, CallToneItem(e, r.CallTone)}});
    job.PrintRow({{10, l.bandwidth}, {30, ItemText(e.BandwidthItems, r.Bandwidth)}, {55, l.power},
                  {75, ItemText(e.PowerItems, r.Power)}});
    job.PrintRow({{10, e.RxToneLabel}, {30, RxToneText(ctx, r)}, {55, e.TxToneLabel}, {75, TxToneText(ctx, r)}});
    job.PrintRow({{10, e.SignallingLabel}, {30, SignallingText(ctx, r)}, {55, e.SqlModeLabel},
                  {75, ItemText(e.SqlModeItems, r.SqlMode)}});
    job.PrintRow({{10, e.DtmfPttIdLabel}, {30, ItemText(e.DtmfPttIdItems, r.DtmfPttId)}, {55, e.FiveTonePttIdLabel},
                  {75, ItemText(e.FiveTonePttIdItems, r.FiveTonePttId)}});
    job.PrintRow({{10, e.BusyLockLabel}, {30, ItemText(e.BusyLockItems, r.BusyLock)}, {55, e.ScramblerLabel},
                  {75, ItemText(e.ScramblerItems, r.Scrambler)}});
    job.PrintRow({{10, e.TxInhibitLabel}, {30, OnOffText(job, r.TxInhibit)}, {55, e.CompanderLabel},
                  {75, OnOffText(job, r.Compander)}});
    job.PrintRow({{10, e.ReverseLabel}, {30, OnOffText(job, r.Reverse)}, {55, e.TalkaroundLabel},
                  {75, OnOffText(job, r.Talkaround)}});
    job.PrintRow({{10, e.ScanAddLabel}, {30, OnOffText(job, r.ScanAdd)}});
}

// The blocks of one page: the page's share of the sorted channel numbers,
// kChannelBlocksPerPage to a page, fewer on the last.
void PrintChannelInfo(PrintJob& job, const ChannelEditorTexts& editor, std::span<const Integer> numbers, Long page)
{
    const Model& m = job.ctx.model;
    const BlockLabels labels = ReadBlockLabels(job.ctx);
    const auto n = static_cast<Long>(numbers.size());
    for (Long i = 0; i < kChannelBlocksPerPage; ++i) {
        // Positions are 0-based and pages 1-based: page 2 covers positions 5 to 9, and page 3 of a
        // 12-channel list covers 10 and 11 before the break.
        const Long position = (page - 1) * kChannelBlocksPerPage + i;
        if (position >= n) break;
        const Integer c = numbers[static_cast<std::size_t>(position)];
        const int at = FindChannel(m, c);
        // When FindChannel reports no match (a negative index), a default-constructed record
        // prints in its place.
        PrintBlock(job, editor, labels, c, at >= 0 ? m.ChannelList[at] : ChannelRecord{});
    }
}

} // namespace

void Prt_UHFChannel(PrintJob& job, const ChannelEditorLoader& loadEditor)
{
    const Model& m = job.ctx.model;
    const Long n = ChannelEntries(m);
    // Rounds up: 12 entries give (12 - 2) / 5 + 1 = 3 pages, 10 give 2, and 0 give 0.
    const Long pages = (n - n % kChannelBlocksPerPage) / kChannelBlocksPerPage + (n % kChannelBlocksPerPage != 0 ? 1 : 0);
    std::vector<Integer> numbers;
    numbers.reserve(static_cast<std::size_t>(n));
    // Only the numbers are collected and sorted; the model's records keep their order, and each
    // block finds its record again by number.
    for (int k = 0; k < n; ++k) numbers.push_back(m.ChannelList[k].ChNo);
    std::sort(numbers.begin(), numbers.end());

    const std::string heading = GetLangText(job.ctx, kSectionHeadingId);
    // An empty list still prints one page, passing 1 rather than 2 to PrintSectionHead, and
    // returns before the editor is loaded.
    if (pages == 0) {
        PrintSectionHead(job, heading, 1);
        EndSectionPage(job);
        return;
    }
    // Loaded once, after the empty case, and shared by every page.
    const ChannelEditorTexts editor = loadEditor();
    for (Long page = 1; page <= pages; ++page) {
        PrintSectionHead(job, heading, 2);
        PrintChannelInfo(job, editor, numbers, page);
        EndSectionPage(job);
    }
}

} // namespace zt
