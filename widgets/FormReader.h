#pragma once
// Reading a loaded form from elsewhere in the program.
//
// A form's controls are private. Where another part of the program must read a
// form (the printed report loads the editors hidden and prints what their
// controls show), the form grants that one reader access with
//     friend struct FormReader<FrmCHEdit>;
// and the reader defines the specialisation beside its own code, reading the
// controls by their typed members into a plain record.
namespace zt {

template <typename Form>
struct FormReader;

} // namespace zt
