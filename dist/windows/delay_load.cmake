# The Windows DLLs tesk.exe imports that are not Known DLLs (those Windows
# always takes from its system folder): linked to be loaded on first use,
# after start-up has told Windows to take DLLs from the system folder only
# (app/startup_windows.cpp), so that a DLL of the same name beside the
# program never runs. A test plants each of them beside tesk.exe.
set(TESK_DELAY_LOADED_DLLS authz d2d1 d3d9 d3d11 d3d12 dcomp dwmapi dwrite dxgi netapi32
    userenv uxtheme version winmm wtsapi32)
