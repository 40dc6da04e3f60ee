#pragma once
// What the tests of the radio link share, on the fake link and on the real
// serial layer alike: the language texts of the link, the program started on
// them, and the data set and message boxes seen as the tests compare them.
#include <string>
#include <vector>

#include "DataFile.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "Startup.h"

namespace zt::test {

// The link's language texts: port error, the transfer's questions and
// results, the password dialog and the save question (blanks around it, which
// the program trims).
inline const char* const kLinkLangFile = "[OTHER]\n"
                                         "101=&OK\n102=&Cancel\n"
                                         "2002=Port error\n"
                                         "2003=No reply. Retry?\n"
                                         "2004=Read done\n"
                                         "2005=Write done\n"
                                         "2006=Read failed\n"
                                         "2007=Write failed\n"
                                         "2008=Ident failed\n"
                                         "3100=Radio Password\n3101=Password:\n"
                                         "[MSG]\n"
                                         "9001= Save the changes? \n";

// The closing messages of a transfer mode in kLinkLangFile.
inline std::string DoneText(Long mode) { return mode == kCommModeRead ? "Read done" : "Write done"; }
inline std::string FailedText(Long mode)
{
    return mode == kCommModeRead ? "Read failed" : mode == kCommModeWrite ? "Write failed" : "Ident failed";
}

// The program's start-up on the link's texts.
inline void StartOnLinkTexts(TestEnv& env)
{
    WriteFile(env.folder.path() / "language" / "english.ini", kLinkLangFile);
    Main(env.ctx, {});
}

// The whole data set as the bytes of its data file.
inline std::string DataSetBytes(const Model& m) { return EncodeDataFile(m.RadioDataAll, m.ChannelList); }

// The radio image the data set `source` encodes to (in source's own image).
inline const std::vector<Byte>& EncodeImage(const Variant& variant, Platform& platform, Model& source)
{
    std::fill(source.CommData.begin(), source.CommData.end(), 0);
    source.WriteOK = true;
    Context c{variant, platform, source};
    SetCommData(c);
    return source.CommData;
}

} // namespace zt::test
