import { type ComponentProps, useState } from "react";
import { CAPES } from "../../../catalogues/capes";
import { BANNERS } from "../../../catalogues/profile";
import { Button, Field, Icon, Modal, TextInput } from "../../../components";
import { type SocialProfile, type SocialUser, social } from "../../../host";
import { tr, useAction } from "../../../runtime";
import { CapePreview, ProfileView } from "./ProfileView";

function Choice({ label, on, ...rest }: ComponentProps<"button"> & { label: string; on: boolean }) {
  return <button type="button" title={label} aria-label={label} aria-pressed={on} {...rest} />;
}

function CapeChoices({ chosen, onChoose }: { chosen: string; onChoose: (cape: string) => void }) {
  return (
    <div className="field">
      <span className="field-label">{tr("Quelmar pláštěnka", "Quelmar cape")}</span>
      <div className="profile-choices capes">
        <Choice label={tr("Žádná", "None")} on={!chosen} onClick={() => onChoose("")}>
          <Icon name="x" size={16} />
        </Choice>
        {CAPES.map(({ id, name }) => (
          <Choice key={id} label={tr(...name)} on={id === chosen} onClick={() => onChoose(id)}>
            <CapePreview id={id} scale={3} />
          </Choice>
        ))}
      </div>
      <span className="field-hint">
        {tr(
          "Uvidí ji ostatní hráči Quelmar Clientu ve hře (i na elytrách).",
          "Other Quelmar Client players see it in-game (on elytra too).",
        )}
      </span>
    </div>
  );
}

function BannerChoices({ chosen, onChoose }: { chosen: string; onChoose: (banner: string) => void }) {
  return (
    <div className="field">
      <span className="field-label">Banner</span>
      <div className="profile-choices banners">
        {Object.entries(BANNERS).map(([id, background]) => (
          <Choice
            key={id}
            label={id}
            on={id === chosen}
            style={{ background }}
            onClick={() => onChoose(id)}
          />
        ))}
      </div>
    </div>
  );
}

interface EditProfileDialogProps {
  me: SocialUser;
  onSaved: (me: SocialUser) => void;
  onClose: () => void;
}

export function EditProfileDialog({ me, onSaved, onClose }: EditProfileDialogProps) {
  // Only the changes are held, so that statistics which arrive meanwhile are not written back stale.
  const [changes, setChanges] = useState<SocialProfile>({});
  const [saving, run] = useAction();
  const profile = { ...me.profile, ...changes };
  const change = (more: SocialProfile) => setChanges({ ...changes, ...more });

  async function save() {
    onSaved(await social.saveProfile(profile));
    onClose();
  }

  const footer = (
    <Button variant="primary" busy={saving} onClick={() => run(save)}>
      {tr("Uložit", "Save")}
    </Button>
  );
  return (
    <Modal wide title={tr("Můj profil", "My profile")} footer={footer} onClose={onClose}>
      <div className="profile-editor">
        <div className="stack">
          <Field label="Status">
            <TextInput
              maxLength={80}
              placeholder={tr("Točím nové video", "Filming a new video")}
              value={profile.status ?? ""}
              onChange={(status) => change({ status })}
            />
          </Field>
          <Field label="Bio">
            <textarea
              className="input"
              rows={4}
              maxLength={300}
              placeholder={tr("Pár slov o sobě…", "A few words about you…")}
              value={profile.bio ?? ""}
              onChange={(event) => change({ bio: event.target.value })}
            />
          </Field>
          <CapeChoices chosen={profile.cape ?? ""} onChoose={(cape) => change({ cape })} />
          <BannerChoices chosen={profile.banner || "red"} onChoose={(banner) => change({ banner })} />
        </div>
        <ProfileView user={{ ...me, profile }} />
      </div>
    </Modal>
  );
}
