; The installer of quarnelle for Windows (scripts/windows-package.sh runs makensis on it): for the
; current user, without admin rights, into %LOCALAPPDATA%\Programs\quarnelle, with a Start-menu
; entry and an uninstaller that removes exactly the files it installed. "/S" installs and
; uninstalls silently, "/D=<folder>" (last on the command line) chooses another folder.
; Its pages: a welcome, the licences of what it ships (Qt's LGPL among them), the folder, the
; install, and a last page whose "Run quarnelle" box starts the window. The list of installed
; programs shows its size.
; Defined by the script: VERSION, VERSION4 (four numbers), PACKAGE (the folder with the files and
; the lists install-files.nsh and uninstall-files.nsh), LICENCES (the licence page's text), ICON,
; OUTFILE.

Unicode true
; A 64-bit installer: Windows runs it as it is, and so does a wine without 32-bit support.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

Name "quarnelle ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\quarnelle"
InstallDirRegKey HKCU "Software\quarnelle" "InstallDir"
SetCompressor /SOLID lzma

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\quarnelle"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "quarnelle"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "quarnelle ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "quarnelle"
VIAddVersionKey /LANG=1033 "LegalCopyright" "quarnelle developers"

!define MUI_WELCOMEPAGE_TEXT "This installs quarnelle ${VERSION} for you alone, in a folder of your own, without administrator rights: the window and the command-line companion quarnelle-cli.$\r$\n$\r$\nquarnelle previews the stem markers of a Traktor playlist's tracks and writes a cleaned copy of collection.nml beside it. The collection itself changes only when you swap the copy in, with Traktor closed and a backup first.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The licences are for reading: nothing to agree to, Next goes on.
!define MUI_LICENSEPAGE_TEXT_TOP "The libraries quarnelle ships and builds in, and their licences:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "The same texts are in the licences folder of the installed program."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quarnelle.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run quarnelle"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "quarnelle"
  SetShellVarContext current
  !include "${PACKAGE}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\quarnelle.lnk" "$INSTDIR\quarnelle.exe" "" "$INSTDIR\quarnelle.exe" 0
  WriteRegStr HKCU "Software\quarnelle" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "quarnelle"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quarnelle.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "quarnelle"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size the list of installed programs shows, in KB, of what stands in the folder now.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\quarnelle.lnk"
  !include "${PACKAGE}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; The folder goes only when nothing but what was installed stood in it.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\quarnelle"
SectionEnd
