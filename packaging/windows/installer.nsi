; Installs for the current user alone, and needs no administrator.
;   /S       silent
;   /P       passive: a progress window and no questions
;   /D=DIR   the folder, last and without quotes
; The exit code is 0 on success. A running launcher is left running: it has the new version at its next start.
; The build defines VERSION, PROGRAM, OUTPUT and COMPRESS.

Target amd64-unicode
SetCompressor lzma
SetCompress ${COMPRESS}
RequestExecutionLevel user
ManifestDPIAware true

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define NAME "Quelmar Client"
!define EXE "$INSTDIR\quelmar-client.exe"
!define UNINSTALLER "$INSTDIR\uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuelmarClient"

Name "${NAME}"
BrandingText "${NAME} ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 CompanyName "quelmar"
VIAddVersionKey /LANG=0 LegalCopyright "quelmar"
VIAddVersionKey /LANG=0 FileDescription "${NAME} Setup"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 ProductName "${NAME}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"

Var Passive

!define MUI_ICON "../icons/icon.ico"
!define MUI_UNICON "../icons/icon.ico"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPassive
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "${EXE}"
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPassive
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(DataStays)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE English
!insertmacro MUI_LANGUAGE Czech

LangString DesktopShortcut ${LANG_CZECH} "Vytvořit zástupce na ploše"
LangString DesktopShortcut ${LANG_ENGLISH} "Create a desktop shortcut"
LangString DataStays ${LANG_CZECH} "${NAME} bude odebrán. Tvoje instance, světy, účty a nastavení zůstanou."
LangString DataStays ${LANG_ENGLISH} "${NAME} will be removed. Your instances, worlds, accounts and settings stay."
LangString CannotWrite ${LANG_CZECH} "Do složky $INSTDIR nejde zapisovat. Zavři ${NAME} a zkus to znovu."
LangString CannotWrite ${LANG_ENGLISH} "Can't write to $INSTDIR. Close ${NAME} and try again."

!macro GiveUp
  Delete "${EXE}.new"
  SetErrorLevel 2
  ${If} $Passive != 1
    MessageBox MB_ICONSTOP "$(CannotWrite)" /SD IDOK
  ${EndIf}
  Quit
!macroend

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/P" $1
  ${IfNot} ${Errors}
    StrCpy $Passive 1
  ${EndIf}
FunctionEnd

Function SkipWhenPassive
  ${If} $Passive == 1
    Abort
  ${EndIf}
FunctionEnd

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\${NAME}.lnk" "${EXE}"
FunctionEnd

; A running program cannot be overwritten, but it can step aside. A failure leaves the old version in place.
Function PutNewProgramInPlace
  Delete "${EXE}.old"
  Rename "${EXE}" "${EXE}.old"
  ClearErrors
  Rename "${EXE}.new" "${EXE}"
  ${If} ${Errors}
    Rename "${EXE}.old" "${EXE}"
    !insertmacro GiveUp
  ${EndIf}
  Delete "${EXE}.old"
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  SetOverwrite try
  ClearErrors
  File "/oname=${EXE}.new" "${PROGRAM}"
  ${If} ${Errors}
    !insertmacro GiveUp
  ${EndIf}
  Call PutNewProgramInPlace
  WriteUninstaller "${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "${EXE}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "${EXE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "quelmar"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; Removes by name only what was installed: the player may keep anything in this folder, even the game's data.
Section Uninstall
  Delete "${EXE}"
  ${If} ${FileExists} "${EXE}"
    !insertmacro GiveUp
  ${EndIf}
  Delete "${EXE}.old"
  Delete "${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
