#include "watcher/IgnoredProcesses.h"

// System services, desktop helpers and kernel threads: never a user's
// program. Several are cut to 15 characters, as the kernel reports names.
const QStringList &ignoredProcessNames()
{
    static const QStringList names{
        QStringLiteral("rcu_tasks_rude_"), QStringLiteral("pulseaudio"), QStringLiteral("vfio-irqfd-clea"), QStringLiteral("gjs"),
        QStringLiteral("ipv6_addrconf"), QStringLiteral("ibus-engine-sim"), QStringLiteral("colord"), QStringLiteral("rcu_tasks_trace"),
        QStringLiteral("kstrp"), QStringLiteral("zswap-shrink"), QStringLiteral("xrdp"), QStringLiteral("xrdp-sesman"),
        QStringLiteral("(sd-pam)"), QStringLiteral("tracker-miner-f"), QStringLiteral("dbus-daemon"), QStringLiteral("gnome-session-b"),
        QStringLiteral("Xorg"), QStringLiteral("gvfsd"), QStringLiteral("ksoftirqd/0"), QStringLiteral("gvfsd-fuse"),
        QStringLiteral("charger_manager"), QStringLiteral("gvfs-udisks2-vo"), QStringLiteral("gvfs-gphoto2-vo"), QStringLiteral("gvfs-afc-volume"),
        QStringLiteral("gvfs-goa-volume"), QStringLiteral("goa-daemon"), QStringLiteral("goa-identity-se"), QStringLiteral("gvfs-mtp-volume"),
        QStringLiteral("xrdp-chansrv"), QStringLiteral("rcu_sched"), QStringLiteral("ssh-agent"), QStringLiteral("at-spi-bus-laun"),
        QStringLiteral("gnome-session-c"), QStringLiteral("migration/0"), QStringLiteral("gnome-keyring-d"), QStringLiteral("gnome-shell"),
        QStringLiteral("ibus-daemon"), QStringLiteral("ibus-memconf"), QStringLiteral("ibus-extension-"), QStringLiteral("ibus-x11"),
        QStringLiteral("ibus-portal"), QStringLiteral("at-spi2-registr"), QStringLiteral("gnome-shell-cal"), QStringLiteral("evolution-sourc"),
        QStringLiteral("evolution-calen"), QStringLiteral("dconf-service"), QStringLiteral("evolution-addre"), QStringLiteral("idle_inject/0"),
        QStringLiteral("gvfsd-trash"), QStringLiteral("cpuhp/0"), QStringLiteral("evolution-alarm"), QStringLiteral("hv_vmbus_con"),
        QStringLiteral("hv_pri_chan"), QStringLiteral("hv_sub_chan"), QStringLiteral("snap-store"), QStringLiteral("scsi_eh_2"),
        QStringLiteral("scsi_eh_3"), QStringLiteral("scsi_tmf_3"), QStringLiteral("cpuhp/1"), QStringLiteral("scsi_tmf_2"),
        QStringLiteral("storvsc_error_w"), QStringLiteral("idle_inject/1"), QStringLiteral("fwupd"), QStringLiteral("migration/1"),
        QStringLiteral("jbd2/sda5-8"), QStringLiteral("ext4-rsv-conver"), QStringLiteral("kthreadd"), QStringLiteral("ksoftirqd/1"),
        QStringLiteral("gvfsd-metadata"), QStringLiteral("update-notifier"), QStringLiteral("kdevtmpfs"), QStringLiteral("java"),
        QStringLiteral("netns"), QStringLiteral("clangbackend"), QStringLiteral("inet_frag_wq"), QStringLiteral("kauditd"),
        QStringLiteral("loop0"), QStringLiteral("khungtaskd"), QStringLiteral("loop1"), QStringLiteral("loop2"),
        QStringLiteral("loop3"), QStringLiteral("loop4"), QStringLiteral("loop5"), QStringLiteral("oom_reaper"),
        QStringLiteral("loop6"), QStringLiteral("seahorse"), QStringLiteral("gnome-calendar"), QStringLiteral("loop7"),
        QStringLiteral("writeback"), QStringLiteral("gvfsd-network"), QStringLiteral("plymouthd"), QStringLiteral("rcu_gp"),
        QStringLiteral("kcompactd0"), QStringLiteral("loop8"), QStringLiteral("clang-tidy"), QStringLiteral("loop9"),
        QStringLiteral("gvfsd-dnssd"), QStringLiteral("hv_balloon"), QStringLiteral("ksmd"), QStringLiteral("cryptd"),
        QStringLiteral("khugepaged"), QStringLiteral("rcu_par_gp"), QStringLiteral("accounts-daemon"), QStringLiteral("acpid"),
        QStringLiteral("avahi-daemon"), QStringLiteral("cron"), QStringLiteral("cupsd"), QStringLiteral("NetworkManager"),
        QStringLiteral("irqbalance"), QStringLiteral("networkd-dispat"), QStringLiteral("polkitd"), QStringLiteral("rsyslogd"),
        QStringLiteral("snapd"), QStringLiteral("switcheroo-cont"), QStringLiteral("udisksd"), QStringLiteral("wpa_supplicant"),
        QStringLiteral("WebExtensions"), QStringLiteral("Web Content"), QStringLiteral("Privileged Cont"), QStringLiteral("cups-browsed"),
        QStringLiteral("ModemManager"), QStringLiteral("unattended-upgr"), QStringLiteral("sd_dummy"), QStringLiteral("sd_espeak-ng"),
        QStringLiteral("speech-dispatch"), QStringLiteral("anydesk"), QStringLiteral("plymouth"), QStringLiteral("whoopsie"),
        QStringLiteral("kerneloops"), QStringLiteral("gdm3"), QStringLiteral("rtkit-daemon"), QStringLiteral("kintegrityd"),
        QStringLiteral("kblockd"), QStringLiteral("blkcg_punt_bio"), QStringLiteral("tpm_dev_wq"), QStringLiteral("ata_sff"),
        QStringLiteral("md"), QStringLiteral("edac-poller"), QStringLiteral("devfreq_wq"), QStringLiteral("upowerd"),
        QStringLiteral("watchdogd"), QStringLiteral("gdm-session-wor"), QStringLiteral("gdm-x-session"), QStringLiteral("mm_percpu_wq"),
        QStringLiteral("dbus-run-sessio"), QStringLiteral("kswapd0"), QStringLiteral("ecryptfs-kthrea"), QStringLiteral("kthrotld"),
        QStringLiteral("acpi_thermal_pm"), QStringLiteral("scsi_eh_0"), QStringLiteral("scsi_tmf_0"), QStringLiteral("scsi_eh_1"),
        QStringLiteral("scsi_tmf_1"),
    };
    return names;
}
