; The Windows installer: the window (trovelin.exe) and the command line (trovelin-cli.exe) in
; Program Files, a Start menu entry for the window, and an uninstaller listed among Windows'
; installed programs. /S installs (and uninstalls) silently; /D=DIR, last, sets the folder.
;
; Made by CMake (packaging/windows/CMakeLists.txt):
;   makensis -DVERSION=0.1.0 -DPROGRAMS=DIR -DLICENSE=FILE -DICON=FILE -DOUTFILE=FILE trovelin.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trovelin"

Name "Trovelin"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Trovelin"
InstallDirRegKey HKLM "Software\Trovelin" "InstallDir"
RequestExecutionLevel admin
BrandingText "Trovelin ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Trovelin"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Trovelin setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\trovelin.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages speak the language of Windows, English or Russian.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Section "Trovelin"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}/trovelin.exe"
    File "${PROGRAMS}/trovelin-cli.exe"
    File /oname=LICENSE.txt "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Trovelin.lnk" "$INSTDIR\trovelin.exe"

    WriteRegStr HKLM "Software\Trovelin" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Trovelin"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Trovelin"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\trovelin.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Trovelin.lnk"
    Delete "$INSTDIR\trovelin.exe"
    Delete "$INSTDIR\trovelin-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Trovelin"
SectionEnd
