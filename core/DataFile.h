#pragma once
// Data files (*.dat) and the file copy.
//
// A data file is the header record followed by all 513 channel records, 70,015
// bytes, written field by field (RecordIo.h). The file copy (RadioDataFileCopy with
// FileChannelList) mirrors the data set as last loaded, saved or read from the
// radio; the modified test compares the live data with it.
//
// Templates: the template of a model and band is read only from the Init folder
// below the program folder, and only when the model identifier is 1 to 8 letters
// or digits and the band 0 or 1 (ModelBandTemplatePath); every other case uses the
// deliverable's own band-1 template (FallbackTemplatePath). This check lives here
// and nowhere else: LoadInitTemplate builds its paths with these two routines.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Context.h"

namespace zt {

inline constexpr std::size_t kDataFileSize = 70015; // header + 513 channel records

// The bytes of a data file made of a header and a full channel list.
std::string EncodeDataFile(const RadioDataFile& header, const ChannelListArray& channels);
// Reads the bytes of a data file of exactly kDataFileSize bytes into the two
// records; false (and the records untouched) for any other length.
bool DecodeDataFile(std::string_view bytes, RadioDataFile& header, ChannelListArray& channels);

// The file-error message of the current language ("file error."), with an OK button.
void ShowFileError(const Context& ctx);

// Stamps the live header with the deliverable's model identifier, "V100" and the
// current band, then copies it and the live channels into the file copy (channel
// entries from ChannelCount on are left as the file copy held them).
void RadioDataToFileCopy(Context& ctx);
// Copies the file copy into the live data and takes over its model and band.
void FileCopyToRadioData(Context& ctx);

// Saves the data set to DataFileName with SaveFileSafely (SafeFile.h): written
// beside the target, flushed to disk and renamed over it, through a symbolic link
// to the file it names; a target the user may not write is refused. A failed save
// leaves the old file whole; the file copy and FileIsUntitled change only after
// the save succeeded. On failure the file-error message is shown and the result
// is false.
bool WriteDataFile(Context& ctx);
// The same for another file name; DataFileName becomes it only when the save succeeds.
bool WriteDataFile(Context& ctx, const std::string& fileName);

// Loads the data file DataFileName, makes it the data set and its file copy, and
// redraws the main window. A file of another length than 70,015 bytes shows
// "File Data Error!"; a file that cannot be read, or holds a channel count outside
// 0 to 513 or a band other than 0 or 1, shows the file-error message. In both cases
// the result is false and nothing has changed.
bool ReadDataFile(Context& ctx);
// The same for another file name; DataFileName becomes it only when the load succeeds.
bool ReadDataFile(Context& ctx, const std::string& fileName);

// Reads a template file (a data file; its length is not checked) over the data
// set and its file copy; FileIsUntitled is left alone and nothing is redrawn. A
// template that cannot be read, or holds a channel count outside 1 to 513 or a band
// other than 0 or 1, changes nothing but the file copy, which then mirrors the live
// data; no message is shown. Result: whether the template was taken.
bool LoadInitFile(Context& ctx, const std::filesystem::path& path);
// Reads the band-1 template and adapts it: the deliverable's model identifier, the
// current band, "V100", and only the VFO with its defaults (InitVfoDefaults). The
// template's other channels stay behind the VFO as leftovers of the live list and of
// the file copy, as after any load. A channel count outside 1 to 513 is not refused
// here (only the VFO is kept anyway); the template's channels are then not taken.
// On a failure as above only the file copy changes. Result: whether the template was taken.
bool LoadInitFileForced(Context& ctx, const std::filesystem::path& path);

// Init/<RadioModel>_<DataBand>.dat below the program folder, or nothing when the
// model identifier is not 1 to 8 ASCII letters or digits or the band is not 0 or 1.
std::optional<std::filesystem::path> ModelBandTemplatePath(const Context& ctx);
// Init/ and the deliverable's own band-1 template below the program folder.
std::filesystem::path FallbackTemplatePath(const Context& ctx);

// True when the live data equal the file copy in every field the modified test
// looks at (FM presets, model, band, version and a few spare fields are not).
bool DataEqual(const Model& m);
bool IsDataModified(const Model& m);

// The index in ChannelList of the first entry 0 to ChannelCount - 1 with the same
// channel number as r, or -1.
int IndexOfChannel(const Model& m, const ChannelRecord& r);

} // namespace zt
