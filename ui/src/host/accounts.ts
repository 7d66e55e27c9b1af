import { invoke } from "./door";

export interface AccountInfo {
  id: string;
  kind: "msa" | "offline";
  username: string;
  uuid: string;
  skinUrl: string | null;
  skinVariant: string | null;
  active: boolean;
}

export interface DeviceCode {
  userCode: string;
  verificationUri: string;
  deviceCode: string;
  interval: number;
  expiresIn: number;
}

export interface Cape {
  id: string;
  alias: string;
  url: string;
  active: boolean;
}

export type SkinVariant = "classic" | "slim";

export interface LibrarySkin {
  id: string;
  name: string;
  variant: SkinVariant;
  added: number;
  file: string;
}

export const accountCommands = {
  listAccounts: () => invoke<AccountInfo[]>("list_accounts"),
  addOffline: (name: string) => invoke("add_offline_account", { name }),
  msLoginStart: () => invoke<DeviceCode>("ms_login_start"),
  msLoginPoll: (deviceCode: string, interval: number) =>
    invoke<AccountInfo>("ms_login_poll", { deviceCode, interval }),
  msLoginCancel: () => invoke("ms_login_cancel"),
  setActiveAccount: (id: string) => invoke("set_active_account", { id }),
  removeAccount: (id: string) => invoke("remove_account", { id }),

  getCapes: (id: string) => invoke<Cape[]>("get_capes", { id }),
  setCape: (id: string, cape: string | null) => invoke("set_cape", { id, cape }),
  uploadSkin: (id: string, path: string, variant: SkinVariant) =>
    invoke("upload_skin", { id, path, variant }),
  skinFromPlayer: (id: string, name: string) => invoke("skin_from_player", { id, name }),
  resetSkin: (id: string) => invoke("reset_skin", { id }),

  skinlibList: () => invoke<LibrarySkin[]>("skinlib_list"),
  skinlibAddFile: (path: string, name: string, variant: SkinVariant) =>
    invoke("skinlib_add_file", { path, name, variant }),
  skinlibAddPlayer: (player: string, name: string) => invoke("skinlib_add_player", { player, name }),
  skinlibAddCurrent: (account: string, name: string) => invoke("skinlib_add_current", { account, name }),
  skinlibApply: (account: string, id: string) => invoke("skinlib_apply", { account, id }),
  skinlibRename: (id: string, name: string) => invoke("skinlib_rename", { id, name }),
  skinlibRemove: (id: string) => invoke("skinlib_remove", { id }),
};
