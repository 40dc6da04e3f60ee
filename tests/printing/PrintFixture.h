#pragma once
// A started program (fake services, a new data set) with the fake printer on a
// 12,000 x 16,000-twip page, and helpers to read back what a job printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChannelSection.h"
#include "Defaults.h"
#include "Fakes.h"
#include "LangText.h"
#include "OptionSection.h"
#include "PrintDriver.h"
#include "Report.h"
#include "Startup.h"
#include "VariantParam.h"

namespace zt::test {

// The language texts the report prints, in both languages.
inline void WritePrintLanguageFiles(const std::filesystem::path& programFolder)
{
    std::filesystem::create_directories(programFolder / "language");
    WriteFile(programFolder / "language" / "english.ini",
              "[OTHER]\n1101=RX Frequency\n1102=Offset\n1106=Bandwidth\n1109=Power\n1140=TX Frequency\n"
              "1141=Call Tone\n1206=Off\n1751=Channel\n2600=Alert\n3007=No.\n3009=Channel Information\n");
    WriteFile(programFolder / "language" / "chinese.ini",
              "[OTHER]\n1101=接收频率\n1102=频差\n1106=带宽\n1109=功率\n1140=发射频率\n1141=呼叫音\n"
              "1206=关\n1751=信道\n2600=报警\n3007=序号\n3009=信道信息\n");
}

// A channel editor as the section reads it, with texts easy to find.
inline ChannelEditorTexts HandMadeChannelEditor()
{
    ChannelEditorTexts e;
    e.NameLabel = "Name";
    e.SignallingLabel = "Signalling";
    e.RxToneLabel = "Decode";
    e.ScramblerLabel = "Scrambler";
    e.DtmfPttIdLabel = "DTMF PTT-ID";
    e.FiveTonePttIdLabel = "5Tone PTT-ID";
    e.SqlModeLabel = "SQL Mode";
    e.TxToneLabel = "Encode";
    e.BusyLockLabel = "Busy Lock";
    e.TxInhibitLabel = "TX Inhibit";
    e.ReverseLabel = "Reverse";
    e.TalkaroundLabel = "Talkaround";
    e.CompanderLabel = "Compander";
    e.ScanAddLabel = "Scan Add";
    e.OffsetDirItems = {"Off", "-", "+"};
    e.CallToneItems = {"Off", "1", "3", "4"};
    e.BandwidthItems = {"12.5KHz", "20KHz", "25KHz"};
    e.PowerItems = {"Low", "Middle", "High"};
    e.ScramblerItems = {"Off", "S1", "S2"};
    e.DtmfPttIdItems = {"Off", "BOT", "EOT", "Both"};
    e.FiveTonePttIdItems = {"Off", "BOT", "EOT", "Both"};
    e.SqlModeItems = {"SQ", "CTCSS/DCS", "Tone", "Tone & CTCSS/DCS", "Tone | CTCSS/DCS"};
    e.BusyLockItems = {"Off", "Repeater", "Busy"};
    return e;
}

class PrintFixture : public EachVariant {
protected:
    PrintFixture() : env(V())
    {
        WritePrintLanguageFiles(env.folder.path());
        Main(env.ctx, {});
    }

    Model& M() { return *env.model; }

    // Runs one section on a fresh job and ends the document; false when the
    // section or the printer failed.
    template <typename Section>
    bool PrintSection(Section&& section)
    {
        if (!env.printer.StartDoc()) return false;
        PrintJob job(env.ctx, env.printer);
        env.printer.SetFontSize(10);
        try {
            section(job);
        } catch (const PrintFailed&) {
            return false;
        }
        return env.printer.EndDoc();
    }
    bool PrintChannels(const ChannelEditorTexts& editor = HandMadeChannelEditor())
    {
        return PrintSection([&](PrintJob& job) { Prt_UHFChannel(job, [&] { return editor; }); });
    }

    // The texts printed on a line at y on a page, left to right.
    std::vector<PrintedText> Line(int page, double y) const
    {
        std::vector<PrintedText> line;
        for (const auto& t : env.printer.Printed())
            if (t.page == page && t.y == y) line.push_back(t);
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return line;
    }
    // The lines of a page below the page header and above the footer, top
    // down, each as its texts left to right: "text@p" (p the x position in %
    // of the page width) joined by " | ".
    std::vector<std::string> Body(int page) const
    {
        std::vector<PrintedText> texts;
        for (const auto& t : env.printer.Printed())
            if (t.page == page && t.y >= kBodyTop && t.y < kFooterY) texts.push_back(t);
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        std::vector<std::string> lines;
        double y = -1;
        for (const auto& t : texts) {
            std::string cell = t.text + "@" + std::to_string(static_cast<int>(t.x * 100 / 12000));
            if (t.y == y) lines.back() += " | " + cell;
            else lines.push_back(cell);
            y = t.y;
        }
        return lines;
    }
    // The y of the first line below the page header, and of the footer.
    static constexpr double kBodyTop = 2520, kFooterY = 15520;

    // The first printed text equal to `text` (any page); text "" when none is.
    PrintedText Find(const std::string& text, int occurrence = 0) const
    {
        for (const auto& t : env.printer.Printed())
            if (t.text == text && occurrence-- == 0) return t;
        return {};
    }
    // The text printed at x p % on the line of the n-th label `label`.
    std::string CellRightOf(const std::string& label, float xPercent, int occurrence = 0) const
    {
        const PrintedText l = Find(label, occurrence);
        if (l.text.empty()) return "(no label " + label + ")";
        for (const auto& t : Line(l.page, l.y))
            if (t.x == 12000 * xPercent / 100) return t.text;
        return "(nothing)";
    }

    TestEnv env;
};

// Forms of a class that exist anywhere in the program.
template <typename Form>
int LiveForms()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<Form*>(w)) ++n;
    return n;
}

// The report through the real editors, with the language files as shipped.
class RealEditorFixture : public PrintFixture {
protected:
    RealEditorFixture()
    {
        UseShippedLanguageFiles(env.folder.path());
    }
    std::string Text(Long id) { return GetLangText(env.ctx, id); }
    std::string Option(Long key) { return GetLangOptionText(env.ctx, key); }
    // A job with these boxes of the print choice dialog ticked; false when it failed.
    bool PrintBoxes(std::initializer_list<int> boxes)
    {
        PrintChoices choice{};
        for (int box : boxes) choice[static_cast<std::size_t>(box)] = 1;
        PrinterDialog dialog;
        return PrintAll(env.ctx, dialog, choice, ReportSections(env.ctx));
    }
};

} // namespace zt::test
