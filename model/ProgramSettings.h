// The per-user program settings file "Tarvane.xml" in the folder "Tarvane" of the
// user's configuration folder: user-interface language, project folder, company
// data, plot type, GEF variant, logo path and the program constants.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Tarvane xmlns="Tarvane">
//     <Language>en</Language> <ProjectDir>...</ProjectDir> ... <Taskbar>True</Taskbar>
//     <ConstValues> <shiftfsbool>True</shiftfsbool> ... <MT1110/> </ConstValues>
//   </Tarvane>
//
// The root declares "Tarvane" as its default namespace, so the plain elements under
// it sit in that namespace: elements are found by their local name. Flags read true
// only for exactly "True"; reals use "." and the shortest general form; dates are
// written day first ("dd-mm-yyyy"). UTF-8 with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

class TMainWindowState;

// A settings file that could not be written; the old file is left as it was.
class EProgramSettingsError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// <user's configuration folder>/Tarvane and its file Tarvane.xml.
QString ProgramSettingsFolder();
QString ProgramSettingsFileName();
// Makes the folder "Tarvane" (one level) when missing; throws EProgramSettingsError.
void MakeProgramSettingsFolder();

// Reads the file into the state, when it exists. Reading stops silently where a
// required element is missing ("ProjectDir", "Taskbar"); what was read stays, the
// rest keeps its value. A file larger than a settings file can be, one that cannot
// be read (an error of the disk, no permission), one that is no XML (empty, cut
// short) and one whose root is not "Tarvane" are refused unread with one error
// message that says why and what became of the file: a regular file is moved aside
// in its folder ("Tarvane.unread.xml", "Tarvane.unread-2.xml", ...; never replacing
// a file), named in the message, and the settings are then saved as usual; anything
// else (a named pipe, a device, a folder) or a file that cannot be moved is left as
// it is, and WriteProgramSettings leaves it alone. A number that does not convert (a
// real, the filter factor) keeps its value and every other value is read; one error
// message names each such element with its text, and the file is then kept aside or
// left alone as a refused one, so that no save writes the defaults over the user's
// texts. Flags and dates always convert: any text but "True" is false, a date that
// cannot be read is 0.
void ReadProgramSettings(TMainWindowState &state, const QString &fileName);
// True when the last ReadProgramSettings refused its file and left it where it was.
bool ProgramSettingsFileRefused();

// The whole document for the state's current values.
QByteArray BuildProgramSettings(const TMainWindowState &state);

// Builds the whole document, makes the folder "Tarvane" (one level) when missing and
// replaces the file through a temporary one. Throws EProgramSettingsError, also when
// the file was refused at start and left where it was (nothing is written then).
void WriteProgramSettings(const TMainWindowState &state);
