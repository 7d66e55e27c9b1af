import { useState } from "react";
import { bannerOf } from "../../../catalogues/profile";
import { IconButton } from "../../../components";
import type { SocialUser } from "../../../host";
import { tr } from "../../../runtime";
import { FriendHead, NameAndStatus } from "../presence";
import { EditProfileDialog } from "../profile/EditProfileDialog";

export function OwnCard({ me, onSaved }: { me: SocialUser; onSaved: (me: SocialUser) => void }) {
  const [editing, setEditing] = useState(false);
  return (
    <div className="friends-own" style={{ background: bannerOf(me.profile.banner) }}>
      <FriendHead uuid={me.uuid} size={44} />
      <NameAndStatus name={me.name} status={me.profile.status || tr("Nastav si status…", "Set a status…")} />
      <IconButton
        small
        icon="edit"
        label={tr("Upravit profil", "Edit profile")}
        onClick={() => setEditing(true)}
      />
      {editing && <EditProfileDialog me={me} onSaved={onSaved} onClose={() => setEditing(false)} />}
    </div>
  );
}
