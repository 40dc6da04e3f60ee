/*
 * Prints the embedded-message page as fourteen label and value rows. The row order differs from
 * the viewer's control indices, so each row pairs a label and box by explicit index.
 */
#include "EmbeddedSection.h"

namespace zt {

void Prt_EMG(PrintJob& job, const EmbeddedMessageTexts& v)
{
    PrintSectionHead(job, InLang(job.ctx.model.PrintText.PrtEmbeddedTxt, job.Lang()), 2);

    const auto& l = v.Labels;
    const auto& t = v.Boxes;
    // Labels 6 and 7 share one row before box 4; box 0 goes with the area-code label.
    const std::pair<std::string, std::string> rows[] = {
        {v.AreaCodeLabel, t[0]}, {l[0], t[6]},  {l[9], t[7]},  {l[1], v.Lists[0]},     {l[2], v.Lists[1]},
        {l[3], t[1]},            {l[4], t[2]},  {l[5], t[3]},  {l[8], t[5]},           {l[6] + " " + l[7], t[4]},
        {l[10], t[8]},           {l[11], t[9]}, {l[12], t[10]}, {l[13], t[11]},
    };
    for (const auto& [label, value] : rows) job.PrintRow({{10, label}, {35, value}});
    EndSectionPage(job);
}

} // namespace zt
