; The Windows installer: the window (trovelin.exe) and the command line (trovelin-cli.exe) in
; Program Files, a Start menu entry for the window, and an uninstaller listed among Windows'
; installed programs. /S installs (and uninstalls) silently; /D=DIR, last, sets the folder.
; It speaks English, Russian or Ukrainian: it asks, offering the user's interface language, and
; the uninstaller speaks the language chosen.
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
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallTop)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The language chosen is kept where the uninstaller reads it; a silent install starts from the
; one kept by an earlier install, else from the user's interface language. All three are offered
; on every Windows: the installer is Unicode, whatever the system's code page.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "Software\Trovelin"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_LANGDLL_ALLLANGUAGES
; The language dialog comes before any language is chosen: it asks in all three.
!define MUI_LANGDLL_WINDOWTITLE "Language / Язык / Мова"
!define MUI_LANGDLL_INFO "Please select a language.$\nВыберите язык.$\nОберіть мову."
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_RESERVEFILE_LANGDLL

; Our own texts; the pages' own come with NSIS. The Start menu entry says what Trovelin is, so
; that searching the Start menu for a receiver finds it.
LangString StartMenuName ${LANG_ENGLISH} "Trovelin"
LangString StartMenuName ${LANG_RUSSIAN} "Trovelin (сервис ресиверов)"
LangString StartMenuName ${LANG_UKRAINIAN} "Trovelin (сервіс ресиверів)"
LangString StartMenuComment ${LANG_ENGLISH} "Satellite receiver service tool: boot loader, firmware, images over a serial port"
LangString StartMenuComment ${LANG_RUSSIAN} "Сервис спутниковых ресиверов: загрузчик, прошивка, образы через COM-порт"
LangString StartMenuComment ${LANG_UKRAINIAN} "Сервіс супутникових ресиверів: завантажувач, прошивка, образи через COM-порт"
LangString UninstallTop ${LANG_ENGLISH} "Trovelin will be removed from the folder below. The daily logs and the record of jobs stay in each user's %LOCALAPPDATA%\Trovelin. $_CLICK"
LangString UninstallTop ${LANG_RUSSIAN} "Trovelin будет удалён из этой папки. Дневные журналы и журнал работ останутся в папке %LOCALAPPDATA%\Trovelin каждого пользователя. $_CLICK"
LangString UninstallTop ${LANG_UKRAINIAN} "Trovelin буде видалено з цієї теки. Денні журнали та журнал робіт залишаться в теці %LOCALAPPDATA%\Trovelin кожного користувача. $_CLICK"

; Removes the Start menu entry that an install made, whatever its language; installers before
; the languages made "Trovelin" without keeping its place.
!macro DeleteStartMenuEntry
    ReadRegStr $0 HKLM "Software\Trovelin" "StartMenuEntry"
    StrCmp $0 "" 0 +2
    StrCpy $0 "$SMPROGRAMS\Trovelin.lnk"
    Delete "$0"
!macroend

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Trovelin"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}/trovelin.exe"
    File "${PROGRAMS}/trovelin-cli.exe"
    File /oname=LICENSE.txt "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The entry's name is in the language chosen: an install in another language replaces it.
    !insertmacro DeleteStartMenuEntry
    CreateShortcut "$SMPROGRAMS\$(StartMenuName).lnk" "$INSTDIR\trovelin.exe" "" "" "" \
        SW_SHOWNORMAL "" "$(StartMenuComment)"

    WriteRegStr HKLM "Software\Trovelin" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "Software\Trovelin" "StartMenuEntry" "$SMPROGRAMS\$(StartMenuName).lnk"
    ; The pages keep the language when they end; a silent install has no pages.
    WriteRegStr HKLM "Software\Trovelin" "Installer Language" "$LANGUAGE"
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
    !insertmacro DeleteStartMenuEntry
    Delete "$INSTDIR\trovelin.exe"
    Delete "$INSTDIR\trovelin-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Trovelin"
SectionEnd
